using System;
using System.Collections.Generic;
using System.Reflection;

namespace Pomari.Interop {
    /// The delegates that the engine holds, by number. Equal delegates share a number, so that the engine can tell
    /// which listener is to be removed.
    static class Delegates {
        sealed class Loan {
            internal Delegate target;
            internal ParameterInfo[] parameters;
            internal bool hasResult;
            internal int uses;
        }

        static readonly List<Loan> loans = new List<Loan>();
        static readonly Stack<int> free = new Stack<int>();
        static readonly Dictionary<Delegate, int> numbers = new Dictionary<Delegate, int>();

        internal static int Lend(Delegate target) {
            for (int released; (released = Gate.TakeReleased()) >= 0;) Release(released);
            int number;
            if (!numbers.TryGetValue(target, out number)) {
                if (free.Count == 0) {
                    free.Push(loans.Count);
                    loans.Add(null);
                }
                numbers[target] = number = free.Pop();
                MethodInfo shape = target.GetType().GetMethod("Invoke");
                loans[number] = new Loan {
                    target = target, parameters = shape.GetParameters(), hasResult = shape.ReturnType != typeof(void)
                };
            }
            ++loans[number].uses;
            return number;
        }

        internal static Delegate Numbered(int number) { return loans[number].target; }

        /// The id of the script whose method or lambda this is, or 0: the engine drops the delegate with that script.
        internal static long OwnerOf(Delegate target) {
            if (target.GetInvocationList().Length > 1) return 0;
            object holder = target.Target;
            if (holder != null && !(holder is SceneScript)) {
                // Where the compiler keeps "this" for a lambda that captures local variables as well.
                FieldInfo outer = holder.GetType().GetField("$this", BindingFlags.Instance | BindingFlags.NonPublic);
                holder = outer == null ? null : outer.GetValue(holder);
            }
            return holder != null && ScriptClasses.IsScript(holder.GetType()) ? ((SceneScript)holder).id : 0;
        }

        /// Runs a delegate with the arguments in the waiting message, and tells whether it has a result.
        internal static bool Run(int number, int messageLength, out object result) {
            Loan loan = loans[number];
            result = null;
            // What runs every frame goes without reflection.
            if (loan.target is Action) {
                ((Action)loan.target)();
            } else if (loan.target is Func<bool>) {
                result = ((Func<bool>)loan.target)();
            } else {
                if (messageLength > 0) Message.Receive(messageLength);
                var arguments = new object[loan.parameters.Length];
                for (int i = 0; i < arguments.Length; ++i) arguments[i] = Message.Read();
                for (int i = 0; i < arguments.Length; ++i) {
                    arguments[i] = Conversion.To(loan.parameters[i].ParameterType, arguments[i]);
                }
                result = loan.target.DynamicInvoke(arguments);
            }
            return loan.hasResult;
        }

        static void Release(int number) {
            if (--loans[number].uses > 0) return;
            numbers.Remove(loans[number].target);
            loans[number] = null;
            free.Push(number);
        }
    }
}
