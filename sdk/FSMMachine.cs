using System.Collections.Generic;

namespace Pomari {
    /// A state of an `FSMMachine`.
    public abstract class FSMState {
        protected readonly FSMMachine m_machine;

        protected FSMState(FSMMachine machine) { m_machine = machine; }

        public abstract void Enter();
        public abstract void Exit();
        public abstract void Update();
    }

    /// A small state machine for the logic of a game. An unknown key changes nothing.
    public sealed class FSMMachine {
        readonly Dictionary<string, FSMState> collections = new Dictionary<string, FSMState>();
        FSMState m_current;

        /// A key that is taken keeps its state.
        public void AddState(string key, FSMState value) {
            if (!collections.ContainsKey(key)) collections.Add(key, value);
        }

        /// Enters a state without leaving the current one.
        public void SetIdle(string value) {
            if (!collections.ContainsKey(value)) return;
            m_current = collections[value];
            m_current.Enter();
        }

        /// Does nothing before `SetIdle`.
        public void ChangeState(string value) {
            if (m_current == null || !collections.ContainsKey(value)) return;
            m_current.Exit();
            SetIdle(value);
        }

        public void Update() {
            if (m_current != null) m_current.Update();
        }

        /// The current state, which must be a `T`; null when there is none.
        public T UnSafeReference<T>() where T : FSMState { return (T)m_current; }
    }
}
