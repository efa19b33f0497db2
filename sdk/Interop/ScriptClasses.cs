using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.Serialization;

namespace Pomari.Interop {
    /// The scene scripts of the level's assembly, by full name.
    static class ScriptClasses {
        const BindingFlags OwnMethods =
            BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.DeclaredOnly;

        static readonly Dictionary<string, Type> classes = new Dictionary<string, Type>();

        internal static void Read(Assembly level) {
            foreach (Type type in level.GetTypes()) {
                if (IsScript(type) && !type.IsAbstract && !type.ContainsGenericParameters) classes[type.FullName] = type;
            }
        }

        internal static bool IsScript(Type type) {
            return type.Assembly != typeof(SceneScript).Assembly && type.IsSubclassOf(typeof(SceneScript));
        }

        internal static bool Has(string name) { return classes.ContainsKey(name); }

        internal static void CreateInstance(string name, EngineObject counterpart) {
            if (!Has(name)) throw new ArgumentException("There is no script class \"" + name + "\"");
            Objects.Attach((SceneScript)FormatterServices.GetUninitializedObject(classes[name]), counterpart);
        }

        /// The number of a delegate that calls the method, or null.
        internal static object FindMethod(SceneScript script, string name, int parameterCount, bool fromBaseClass) {
            Delegate found = DelegateOf(script, name, parameterCount, fromBaseClass);
            return found == null ? null : (object)Delegates.Lend(found);
        }

        internal static Delegate DelegateOf(SceneScript script, string name, int parameterCount, bool fromBaseClass) {
            Type first = fromBaseClass ? script.GetType().BaseType : script.GetType();
            for (Type type = first; type != typeof(SceneScript); type = type.BaseType) {
                foreach (MethodInfo method in type.GetMethods(OwnMethods)) {
                    if (method.Name != name || method.IsGenericMethod || method.GetParameters().Length != parameterCount) continue;
                    return Bind(script, method);
                }
            }
            return null;
        }

        static Delegate Bind(SceneScript script, MethodInfo method) {
            Type[] types = Array.ConvertAll(method.GetParameters(), parameter => parameter.ParameterType);
            if (method.ReturnType == typeof(void)) {
                Type shape = types.Length == 0 ? typeof(Action) : Type.GetType("System.Action`" + types.Length).MakeGenericType(types);
                return Delegate.CreateDelegate(shape, script, method);
            }
            // A callback that is written as an iterator runs as a routine; any other result is of no use.
            Action<object[]> run = arguments => {
                for (int i = 0; i < types.Length; ++i) arguments[i] = Conversion.To(types[i], arguments[i]);
                var steps = method.Invoke(script, arguments) as System.Collections.IEnumerator;
                if (steps != null) script.StartRoutine(steps);
            };
            if (types.Length == 0) return new Action(() => run(new object[0]));
            if (types.Length == 1) return new Action<object>(a => run(new[] { a }));
            return new Action<object, object>((a, b) => run(new[] { a, b }));
        }
    }
}
