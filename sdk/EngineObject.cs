using System;
using Pomari.Interop;

namespace Pomari {
    /// A scene object, component, asset or service of the engine. Once that is destroyed, this equals null and using
    /// it throws a NullReferenceException.
    public class EngineObject {
        /// The slot and generation of the engine's handle.
        internal long id;

        internal EngineObject(Unbound mark) { }

        internal bool IsAlive { get { return Gate.IsAlive((uint)id, (uint)(id >> 32)); } }

        /// Runs a generic add or get, which the app supplies.
        internal T CallForClass<T>(Binding operation) {
            if (!IsAlive) throw new NullReferenceException("The object is destroyed");
            bool isScript = ScriptClasses.IsScript(typeof(T));
            return operation.Call<T>(this, isScript ? typeof(T).FullName : Objects.ClassName(typeof(T)), isScript);
        }

        public static implicit operator bool(EngineObject value) { return (object)value != null && value.IsAlive; }
        public static bool operator ==(EngineObject a, EngineObject b) { return a ? a.Equals(b) : !b; }
        public static bool operator !=(EngineObject a, EngineObject b) { return !(a == b); }

        public sealed override bool Equals(object other) { return other is EngineObject && ((EngineObject)other).id == id; }
        public sealed override int GetHashCode() { return id.GetHashCode(); }
    }

    /// Base of the engine's plain records. They are copied: changing one changes nothing until it is handed back.
    public abstract class Record { }

    /// The engine refused a call, or a script that the call reached has thrown.
    public sealed class EngineException : Exception {
        readonly string innerTrace;

        internal EngineException(string message, string innerTrace) : base(message) { this.innerTrace = innerTrace; }

        public override string StackTrace { get { return innerTrace + base.StackTrace; } }
    }
}
