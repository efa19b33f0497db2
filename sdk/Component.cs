using System;
using System.Collections;
using Pomari.Interop;

namespace Pomari {
    public partial class Component {
        static readonly Binding get = new Binding("redirect", "Component", "Get");

        /// The first component of that class on the same object, or null. A script must be of exactly that class.
        public T Get<T>() where T : Component { return CallForClass<T>(get); }

        public SceneObject Child(string path) { return Owner.Child(path); }

        /// Runs an iterator up to its first wait. It ends with this component, or when the object is deactivated.
        public Routine StartRoutine(IEnumerator steps) { return new Routine(this, steps); }

        /// A timer: a routine that waits in game time and then runs the action.
        public Routine After(float seconds, Action action) { return StartRoutine(Timer(seconds, action)); }

        static IEnumerator Timer(float seconds, Action action) {
            yield return new Seconds(seconds);
            action();
        }
    }

    /// Base of a level's scripts. The engine calls the methods that a script has, such as OnCreate and OnFrame, by
    /// name. It runs no constructor and no field initialiser: set fields up in OnCreate.
    public partial class SceneScript {
        protected SceneScript() : base(default(Unbound)) { }
    }
}
