using System;

namespace Pomari.Interop {
    /// The bus for one list of argument types, as src/loading/messenger_bindings.cpp registers it.
    sealed class BusForm {
        internal readonly Binding add, remove, broadcast;

        internal BusForm(params Type[] arguments) {
            string name = "Messenger" + Spell(arguments);
            add = new Binding("static call", name, "AddListener");
            remove = new Binding("static call", name, "RemoveListener");
            broadcast = new Binding("static call", name, "Broadcast");
        }

        static string Spell(Type[] types) { return "<" + string.Join(", ", Array.ConvertAll(types, Spell)) + ">"; }

        static string Spell(Type type) {
            return type.IsGenericType ? type.Name.Split('`')[0] + Spell(type.GetGenericArguments()) : type.Name;
        }
    }
}
