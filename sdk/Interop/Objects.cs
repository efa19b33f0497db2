using System;
using System.Collections.Generic;
using System.Runtime.Serialization;

namespace Pomari.Interop {
    /// The C# objects that stand for the engine's, by id. A script stands for the component that carries it.
    static class Objects {
        const int FirstSweep = 256;

        static readonly Dictionary<long, EngineObject> known = new Dictionary<long, EngineObject>();
        static int nextSweep = FirstSweep;

        internal static EngineObject Find(long id, string className) {
            EngineObject found;
            if (known.TryGetValue(id, out found)) return found;
            Type type = ClassNamed(className);
            return type == null ? Make(typeof(EngineObject), id) : Keep(Make(type, id));
        }

        internal static void Forget(long id) { known.Remove(id); }

        /// An object of a class that scripts do not know passes as the class that the engine has declared for it.
        internal static EngineObject As(Type type, EngineObject value) {
            if (value.GetType() != typeof(EngineObject) || !type.IsSubclassOf(typeof(EngineObject)) || ScriptClasses.IsScript(type)) {
                throw new InvalidCastException("A " + value.GetType().Name + " is no " + type.Name);
            }
            return Make(type, value.id);
        }

        internal static void Attach(EngineObject made, EngineObject counterpart) {
            made.id = counterpart.id;
            Keep(made);
        }

        /// The generator adds underscores to a registered name that is taken.
        internal static string ClassName(Type type) { return type.Name.TrimEnd('_'); }

        static Type ClassNamed(string name) {
            foreach (string spelling in new[] { name + "_", name }) {
                Type type = typeof(Objects).Assembly.GetType("Pomari." + spelling);
                if (type != null && type.IsSubclassOf(typeof(EngineObject))) return type;
            }
            return null;
        }

        static EngineObject Make(Type type, long id) {
            var made = (EngineObject)FormatterServices.GetUninitializedObject(type);
            made.id = id;
            return made;
        }

        static EngineObject Keep(EngineObject made) {
            if (known.Count >= nextSweep) {
                foreach (EngineObject one in new List<EngineObject>(known.Values)) {
                    if (!one.IsAlive) known.Remove(one.id);
                }
                nextSweep = Math.Max(FirstSweep, 2 * known.Count);
            }
            return known[made.id] = made;
        }
    }
}
