using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.Reflection;

namespace Pomari.Interop {
    /// The engine's name for a record's member, which C# may have had to change.
    [AttributeUsage(AttributeTargets.Field)]
    sealed class NamedAttribute : Attribute {
        internal readonly string name;

        public NamedAttribute(string name) { this.name = name; }
    }

    /// Between declared types and the plain values of messages and JSON: lists and maps of objects.
    static class Conversion {
        static readonly Dictionary<Type, Dictionary<string, FieldInfo>> fields =
            new Dictionary<Type, Dictionary<string, FieldInfo>>();

        internal static object To(Type type, object value) {
            if (value == null) return type.IsValueType ? Activator.CreateInstance(type) : null;
            if (type.IsInstanceOfType(value)) return value;
            type = Nullable.GetUnderlyingType(type) ?? type;

            if (value is EngineObject) return Objects.As(type, (EngineObject)value);
            if (value is EngineCallback) return ((EngineCallback)value).As(type);
            if (value is List<object>) return ToList(type, (List<object>)value);
            if (value is Dictionary<string, object>) return ToMap(type, (Dictionary<string, object>)value);
            if (type.IsEnum) return value is string ? Enum.Parse(type, (string)value) : Enum.ToObject(type, value);
            return Convert.ChangeType(value, type, CultureInfo.InvariantCulture);
        }

        /// The values of an object's public fields, by name.
        internal static IDictionary FieldsOf(object value) {
            var values = new Dictionary<string, object>();
            foreach (var field in FieldsOfClass(value.GetType())) values[field.Key] = field.Value.GetValue(value);
            return values;
        }

        static object ToList(Type type, List<object> values) {
            if (type.IsArray) {
                Array array = Array.CreateInstance(type.GetElementType(), values.Count);
                for (int i = 0; i < values.Count; ++i) array.SetValue(To(type.GetElementType(), values[i]), i);
                return array;
            }
            if (!type.IsGenericType) throw new InvalidCastException("A list is no " + type);
            Type element = type.GetGenericArguments()[0];
            var list = (IList)Activator.CreateInstance(typeof(List<>).MakeGenericType(element));
            foreach (object value in values) list.Add(To(element, value));
            return list;
        }

        static object ToMap(Type type, Dictionary<string, object> values) {
            if (type.IsPrimitive || type == typeof(string)) throw new InvalidCastException("A map is no " + type);
            object made = Activator.CreateInstance(type, true);
            if (made is IDictionary) {
                Type[] parts = type.GetGenericArguments();
                foreach (var entry in values) ((IDictionary)made)[To(parts[0], entry.Key)] = To(parts[1], entry.Value);
                return made;
            }
            foreach (var field in FieldsOfClass(type)) {
                object value;
                if (values.TryGetValue(field.Key, out value)) field.Value.SetValue(made, To(field.Value.FieldType, value));
            }
            return made;
        }

        static Dictionary<string, FieldInfo> FieldsOfClass(Type type) {
            Dictionary<string, FieldInfo> found;
            if (fields.TryGetValue(type, out found)) return found;
            found = new Dictionary<string, FieldInfo>();
            foreach (FieldInfo field in type.GetFields(BindingFlags.Instance | BindingFlags.Public)) {
                var named = field.GetCustomAttribute<NamedAttribute>();
                found[named == null ? field.Name : named.name] = field;
            }
            return fields[type] = found;
        }
    }
}
