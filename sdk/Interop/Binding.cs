namespace Pomari.Interop {
    /// Marks the constructor that makes only the C# side of an object.
    struct Unbound { }

    /// One use of a registered member. It is looked up by name once, and from then on called by number.
    sealed class Binding {
        const int Resolver = 0;

        readonly object[] description;
        int number = Resolver;

        /// `use` is "call", "get", "set", "add" or "remove", each also after "static ", or else "new" or "redirect".
        internal Binding(string use, string className, string member, int overload = 0) {
            description = new object[] { use, className, member, overload };
        }

        internal object Call(params object[] arguments) {
            if (number == Resolver) number = (int)Gate.CallEngine(Resolver, description);
            return Gate.CallEngine(number, arguments);
        }

        internal T Call<T>(params object[] arguments) {
            return (T)Conversion.To(typeof(T), Call(arguments));
        }

        internal void Construct(EngineObject made) {
            Objects.Attach(made, (EngineObject)Call());
        }
    }
}
