using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using Pomari.Interop;

namespace Pomari {
    /// JSON to and from lists, arrays, dictionaries and classes with public fields.
    public static class Json {
        const int MaxDepth = 64;

        /// Gives null, a bool, long, double or string, a List of objects or a Dictionary of them. Throws a
        /// FormatException when the text is no JSON.
        public static object Parse(string text) { return new JsonReader(text, MaxDepth).ReadAll(); }

        /// Members that the class lacks are skipped, and fields that the text lacks keep their initial values.
        public static T Parse<T>(string text) { return (T)Conversion.To(typeof(T), Parse(text)); }

        public static string Write(object value) { return Write(value, 0); }

        static string Write(object value, int depth) {
            if (depth > MaxDepth) throw new ArgumentException("The value contains itself");
            if (value == null) return "null";
            if (value is bool) return (bool)value ? "true" : "false";
            if (value is string || value is char) return Quote(value.ToString());
            if (value is Enum) return ((Enum)value).ToString("D");
            if (value is float || value is double) {
                double number = Convert.ToDouble(value);
                if (double.IsNaN(number) || double.IsInfinity(number)) return "null";
                return ((IFormattable)value).ToString("R", CultureInfo.InvariantCulture);
            }
            if (value.GetType().IsPrimitive || value is decimal) return Convert.ToString(value, CultureInfo.InvariantCulture);

            var parts = new List<string>();
            if (value is IEnumerable && !(value is IDictionary)) {
                foreach (object element in (IEnumerable)value) parts.Add(Write(element, depth + 1));
                return "[" + string.Join(",", parts) + "]";
            }
            foreach (DictionaryEntry entry in value as IDictionary ?? Conversion.FieldsOf(value)) {
                parts.Add(Quote(Convert.ToString(entry.Key, CultureInfo.InvariantCulture)) + ":" + Write(entry.Value, depth + 1));
            }
            return "{" + string.Join(",", parts) + "}";
        }

        static string Quote(string text) {
            var quoted = new System.Text.StringBuilder("\"");
            foreach (char c in text) {
                if (c == '"' || c == '\\') quoted.Append('\\');
                quoted.Append(c < ' ' ? "\\u" + ((int)c).ToString("x4") : c.ToString());
            }
            return quoted.Append('"').ToString();
        }
    }
}
