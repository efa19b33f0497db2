using System;
using Pomari.Interop;

namespace Pomari {
    public enum MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER }

    /// The app's event bus, for messages without arguments. A listener goes with its script, and with the level.
    public static class Messenger {
        static readonly BusForm form = new BusForm();

        public static void AddListener(string eventType, Action handler) { form.add.Call(eventType, handler); }
        public static void RemoveListener(string eventType, Action handler) { form.remove.Call(eventType, handler); }
        public static void Broadcast(string eventType, MessengerMode mode = MessengerMode.REQUIRE_LISTENER) {
            form.broadcast.Call(eventType, mode);
        }
    }

    /// For a string, float, bool, int, SceneObject or Dictionary of strings.
    public static class Messenger<T> {
        static readonly BusForm form = new BusForm(typeof(T));

        public static void AddListener(string eventType, Action<T> handler) { form.add.Call(eventType, handler); }
        public static void RemoveListener(string eventType, Action<T> handler) { form.remove.Call(eventType, handler); }
        public static void Broadcast(string eventType, T value, MessengerMode mode = MessengerMode.REQUIRE_LISTENER) {
            form.broadcast.Call(eventType, value, mode);
        }
    }

    /// For a string with a string or a SceneObject.
    public static class Messenger<T, U> {
        static readonly BusForm form = new BusForm(typeof(T), typeof(U));

        public static void AddListener(string eventType, Action<T, U> handler) { form.add.Call(eventType, handler); }
        public static void RemoveListener(string eventType, Action<T, U> handler) { form.remove.Call(eventType, handler); }
        public static void Broadcast(string eventType, T first, U second, MessengerMode mode = MessengerMode.REQUIRE_LISTENER) {
            form.broadcast.Call(eventType, first, second, mode);
        }
    }
}
