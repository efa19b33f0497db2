using System;
using System.Collections;
using System.Collections.Generic;
using Pomari.Interop;

namespace Pomari {
    /// Yield one to wait in game time, which stands still during a pause.
    public sealed class Seconds {
        internal readonly float length;

        public Seconds(float length) { this.length = length; }
    }

    /// Yield one to wait whatever the time scale is.
    public sealed class UnscaledSeconds {
        internal readonly float length;

        public UnscaledSeconds(float length) { this.length = length; }
    }

    /// Yield one to wait for a condition, which is asked once a frame from the next frame on.
    public sealed class Until {
        internal readonly Func<bool> condition;

        public Until(Func<bool> condition) { this.condition = condition; }
    }

    /// An iterator that runs across frames. It may yield null for the next frame, one of the waits above, another
    /// iterator to run it to its end, or another routine to wait for it.
    public sealed class Routine {
        // Keeps the rounding of a float from adding a frame to a wait that is a whole number of ticks.
        const double TimeTolerance = 1e-4;

        static readonly Binding start = new Binding("static call", "<Routines>", "Start");

        readonly IEnumerator outermost;
        readonly Stack<IEnumerator> calls = new Stack<IEnumerator>();
        Func<bool> isWaitOver;
        bool isExecuting;

        internal Routine(Component host, IEnumerator steps) {
            if (steps == null) throw new ArgumentNullException("steps");
            if (!host) throw new NullReferenceException("The routine's host is destroyed");
            calls.Push(outermost = steps);
            IsRunning = true;
            if (!start.Call<bool>(host, new Func<bool>(Step), new Action(Stop))) Stop();
        }

        public bool IsRunning { get; private set; }

        /// Runs the iterator's finally blocks. A routine that stops itself goes on to its next wait first.
        public void Stop() {
            IsRunning = false;
            while (!isExecuting && calls.Count > 0) Leave();
        }

        public override string ToString() { return outermost.ToString(); }

        /// One frame's work. Tells whether there is more.
        bool Step() {
            if (!IsRunning || (isWaitOver != null && !isWaitOver())) return IsRunning;
            isExecuting = true;
            try {
                if (!RunToNextWait()) IsRunning = false;
            } finally {
                isExecuting = false;
            }
            return IsRunning;
        }

        bool RunToNextWait() {
            while (calls.Count > 0) {
                if (!calls.Peek().MoveNext()) {
                    Leave();
                    continue;
                }
                object yielded = calls.Peek().Current;
                if (!(yielded is IEnumerator)) {
                    isWaitOver = ConditionOf(yielded);
                    return true;
                }
                calls.Push((IEnumerator)yielded);
            }
            return false;
        }

        void Leave() {
            var disposable = calls.Pop() as IDisposable;
            if (disposable != null) disposable.Dispose();
        }

        static Func<bool> ConditionOf(object wait) {
            double waited = TimeTolerance;
            if (wait is Seconds) return () => (waited += GameTime.delta) >= ((Seconds)wait).length;
            if (wait is UnscaledSeconds) return () => (waited += GameTime.tick) >= ((UnscaledSeconds)wait).length;
            if (wait is Until) return ((Until)wait).condition;
            if (wait is Routine) return () => !((Routine)wait).IsRunning;
            return null;
        }
    }
}
