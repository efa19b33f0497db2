using System;
using System.Collections.Generic;
using System.Reflection;
using System.Runtime.Serialization;

namespace Pomari.Interop {
    /// Goes once through what every level needs of the library: reading its classes, binding methods, messages both
    /// ways and JSON. The engine runs it in a new domain on a worker while a level loads, so that the runtime has
    /// compiled that code, and the rest of the library after it, before the level's scripts run. It calls nothing of
    /// the engine, which would throw here, and leaves nothing that a level could see.
    static class Rehearsal {
        enum Kind { First, Second }

        // Its fields are set by the JSON reader, through reflection, which the compiler does not see.
#pragma warning disable 649
        sealed class Sample : Record {
            public int number;
            public string text;
            [Named("other")] public float renamed;
            public Kind kind;
            public List<int> numbers;
            public string[] texts;
            public Dictionary<string, int> counts;
        }
#pragma warning restore 649

        sealed class Script : SceneScript {
            void OnFrame() { }
            void OnTap(Vector2 at) { }
            void OnPair(string name, int count) { }
            bool IsDone() { return false; }
        }

        const string SampleJson = "{\"number\":1,\"text\":\"字\",\"other\":2.5,\"kind\":\"Second\","
            + "\"numbers\":[1,2],\"texts\":[\"a\"],\"counts\":{\"a\":1}}";

        /// Gives the library's methods that can be compiled as they are, for the engine to compile next.
        static IntPtr[] Run() {
            ReadClasses();
            BindMethods();
            Exchange();
            Json.Write(Json.Parse<Sample>(SampleJson));
            return CompilableMethods();
        }

        /// Those of the library's own methods, most of them the wrappers of the engine's classes, that are neither
        /// abstract, generic nor the engine's own. Compiling them may run their class's static constructor; the
        /// library's only make bindings, which call the engine later.
        static IntPtr[] CompilableMethods() {
            const BindingFlags all = BindingFlags.Public | BindingFlags.NonPublic | BindingFlags.Instance
                | BindingFlags.Static | BindingFlags.DeclaredOnly;
            var found = new List<IntPtr>();
            foreach (Type type in typeof(Rehearsal).Assembly.GetTypes()) {
                if (type.ContainsGenericParameters) continue;
                var methods = new List<MethodBase>(type.GetMethods(all));
                methods.AddRange(type.GetConstructors(all));
                foreach (MethodBase method in methods) {
                    if (method.IsAbstract || method.ContainsGenericParameters) continue;
                    if ((method.GetMethodImplementationFlags() & MethodImplAttributes.InternalCall) != 0) continue;
                    found.Add(method.MethodHandle.Value);
                }
            }
            return found.ToArray();
        }

        static void ReadClasses() {
            var classes = new Dictionary<string, Type>();
            foreach (Type type in typeof(Rehearsal).Assembly.GetTypes()) {
                if (ScriptClasses.IsScript(type) || type.IsAbstract || type.ContainsGenericParameters) continue;
                classes[type.FullName] = type;
            }
            classes.ContainsKey(typeof(Script).FullName);
        }

        static void BindMethods() {
            var script = (SceneScript)FormatterServices.GetUninitializedObject(typeof(Script));
            var numbers = new Dictionary<Delegate, int>();
            string[] names = { "OnFrame", "OnTap", "OnPair", "IsDone" };
            int[] parameterCounts = { 0, 1, 2, 0 };
            for (int i = 0; i < names.Length; ++i) {
                Delegate bound = ScriptClasses.DelegateOf(script, names[i], parameterCounts[i], false);
                int number;
                if (!numbers.TryGetValue(bound, out number)) numbers[bound] = i;
                Delegates.OwnerOf(bound);
                MethodInfo shape = bound.GetType().GetMethod("Invoke");
                var arguments = new object[shape.GetParameters().Length];
                for (int j = 0; j < arguments.Length; ++j) {
                    arguments[j] = Conversion.To(shape.GetParameters()[j].ParameterType, null);
                }
                bound.DynamicInvoke(arguments);
            }
        }

        static void Exchange() {
            var values = new object[] {
                null, true, 7, 2.5f, 1.5, "字", Kind.Second, new Vector2(1, 2), new Vector3(1, 2, 3), new Color(1, 1, 1, 1),
                new List<object> { 1, 2 }, new Dictionary<string, object> { { "a", 1 } },
                Json.Parse<Sample>(SampleJson),
            };
            Message.Echo(Message.Write(values));
            var read = new List<object>();
            foreach (object value in values) read.Add(Message.Read());

            Type[] types = {
                typeof(string), typeof(bool), typeof(int), typeof(float), typeof(double), typeof(string), typeof(Kind),
                typeof(Vector2), typeof(Vector3), typeof(Color), typeof(List<int>), typeof(Dictionary<string, int>),
                typeof(Sample),
            };
            for (int i = 0; i < types.Length; ++i) Conversion.To(types[i], read[i]);
            Conversion.To(typeof(int[]), read[10]);
            Conversion.To(typeof(Kind), "First");
            Conversion.To(typeof(int?), 3L);
            Conversion.To(typeof(Action<int>), new EngineCallback(0));

            // The first is kept by its id, the second, of a class that scripts do not know, is not.
            Conversion.To(typeof(SceneObject), Objects.Find(-1, "SceneObject"));
            Objects.Forget(-1);
            Conversion.To(typeof(SceneObject), Objects.Find(-2, "NoSuchClass"));
        }
    }
}
