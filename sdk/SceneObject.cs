using System.Collections.Generic;
using Pomari.Interop;

namespace Pomari {
    public partial class SceneObject {
        static readonly Binding add = new Binding("redirect", "SceneObject", "Add");
        static readonly Binding get = new Binding("redirect", "SceneObject", "Get");

        /// Adds one of the engine's components, or a script of this level, whose OnCreate runs before this returns.
        public T Add<T>() where T : Component { return CallForClass<T>(add); }

        /// The first component of that class, or null. A script must be of exactly that class.
        public T Get<T>() where T : Component { return CallForClass<T>(get); }

        public T GetOrAdd<T>() where T : Component { return Get<T>() ?? Add<T>(); }

        /// The components of that class or one derived from it, on this object and below it, in hierarchy order.
        public List<T> GetAllBelow<T>(bool includeInactive = false) where T : Component {
            var found = new List<T>();
            if (!active && !includeInactive) return found;
            foreach (Component component in Components()) {
                if (component is T) found.Add((T)component);
            }
            foreach (SceneObject child in Children()) found.AddRange(child.GetAllBelow<T>(includeInactive));
            return found;
        }

        /// Calls the declared method of that name on every component that has one, and tells whether any had.
        public bool Send(string method, params object[] arguments) { return SendValues(method, new List<object>(arguments)); }
    }
}
