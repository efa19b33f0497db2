using System;
using System.Reflection;

namespace Pomari.Interop {
    /// One of the engine's own callbacks, such as a hook that a scene file has set, as a delegate.
    sealed class EngineCallback {
        readonly int binding;

        internal EngineCallback(int binding) { this.binding = binding; }

        internal Delegate As(Type shape) {
            MethodInfo invoke = shape.GetMethod("Invoke");
            string name = (invoke.ReturnType == typeof(void) ? "Run" : "Ask") + invoke.GetParameters().Length;
            MethodInfo method = GetType().GetMethod(name);
            if (method.IsGenericMethod) method = method.MakeGenericMethod(shape.GetGenericArguments());
            return Delegate.CreateDelegate(shape, this, method);
        }

        public void Run0() { Call<object>(); }
        public void Run1<A>(A a) { Call<object>(a); }
        public void Run2<A, B>(A a, B b) { Call<object>(a, b); }
        public void Run3<A, B, C>(A a, B b, C c) { Call<object>(a, b, c); }
        public void Run4<A, B, C, D>(A a, B b, C c, D d) { Call<object>(a, b, c, d); }
        public R Ask0<R>() { return Call<R>(); }
        public R Ask1<A, R>(A a) { return Call<R>(a); }
        public R Ask2<A, B, R>(A a, B b) { return Call<R>(a, b); }
        public R Ask3<A, B, C, R>(A a, B b, C c) { return Call<R>(a, b, c); }
        public R Ask4<A, B, C, D, R>(A a, B b, C c, D d) { return Call<R>(a, b, c, d); }

        R Call<R>(params object[] arguments) { return (R)Conversion.To(typeof(R), Gate.CallEngine(binding, arguments)); }
    }
}
