using System;
using System.Reflection;
using System.Runtime.CompilerServices;
using System.Threading;

namespace Pomari.Interop {
    /// How a call ended: the first value of every reply. A result follows, or a text and a trace.
    enum Outcome { Done, Failed, ObjectGone }

    /// The only way between the engine and the scripts; src/engine/script/managed_domain.cpp is the other side.
    static class Gate {
        static Thread mainThread;

        /// Gives the length of the reply, which waits to be fetched.
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int Call(int binding, byte[] message, int length);
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern void Fetch(byte[] into);
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void Post(byte[] message, int length);
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern bool IsAlive(uint slot, uint generation);
        [MethodImpl(MethodImplOptions.InternalCall)]
        internal static extern int TakeReleased();

        /// The engine calls this once, with the level's assembly.
        static void Open(Assembly level) {
            mainThread = Thread.CurrentThread;
            ScriptClasses.Read(level);
            // In the order of ScriptBridge::Service.
            Delegates.Lend(new Func<string, bool>(ScriptClasses.Has));
            Delegates.Lend(new Action<string, EngineObject>(ScriptClasses.CreateInstance));
            Delegates.Lend(new Func<SceneScript, string, int, bool, object>(ScriptClasses.FindMethod));
            Delegates.Lend(new Func<SceneScript, string>(script => script.ToString() ?? ""));
        }

        /// The engine calls this to run a delegate. Tells whether a reply was posted.
        static bool Invoke(int number, int messageLength) {
            try {
                object result;
                if (!Delegates.Run(number, messageLength, out result)) return false;
                Reply(Outcome.Done, result);
            } catch (Exception error) {
                while (error is TargetInvocationException && error.InnerException != null) error = error.InnerException;
                Reply(Outcome.Failed, error.GetType().Name + ": " + error.Message, TraceOf(error));
            }
            return true;
        }

        internal static object CallEngine(int binding, object[] arguments) {
            if (Thread.CurrentThread != mainThread) {
                throw new InvalidOperationException("The engine can only be used from the main thread");
            }
            int length = Message.Write(arguments);
            Message.Receive(Call(binding, Message.Written, length));
            var outcome = (Outcome)(int)Message.Read();
            object result = Message.Read();
            if (outcome == Outcome.Done) return result;
            if (outcome == Outcome.ObjectGone) throw new NullReferenceException((string)result);
            throw new EngineException((string)result, (string)Message.Read());
        }

        static void Reply(params object[] values) {
            int length = Message.Write(values);
            Post(Message.Written, length);
        }

        static string TraceOf(Exception error) {
            string inner = error.InnerException == null ? "" : error.InnerException.Message + "\n" + TraceOf(error.InnerException);
            return inner + error.StackTrace + "\n";
        }
    }
}
