using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Text;

namespace Pomari.Interop {
    /// Values on their way to and from the engine, in the format of src/engine/script/message.cpp. One buffer each
    /// way is enough, because a message is read to its end before any other code runs.
    static class Message {
        enum Tag : byte { Null, Bool, Int, Float, Text, Vector2, Vector3, Color, Object, List, Map, Delegate, Callback }

        const int MaxDepth = 64;

        static readonly MemoryStream output = new MemoryStream(), input = new MemoryStream();
        static readonly BinaryWriter writer = new BinaryWriter(output);
        static readonly BinaryReader reader = new BinaryReader(input);

        internal static byte[] Written { get { return output.GetBuffer(); } }

        /// Starts a new message and gives its length.
        internal static int Write(object[] values) {
            output.Position = 0;
            foreach (object value in values) Write(value, 0);
            return (int)output.Position;
        }

        internal static void Receive(int length) {
            input.SetLength(length);
            input.Position = 0;
            Gate.Fetch(input.GetBuffer());
        }

        /// Makes the message just written the one to be read, without the engine.
        internal static void Echo(int length) {
            input.SetLength(length);
            input.Position = 0;
            Buffer.BlockCopy(output.GetBuffer(), 0, input.GetBuffer(), 0, length);
        }

        /// The next value in its plain form; `Conversion` makes the wanted type of it.
        internal static object Read() {
            switch ((Tag)reader.ReadByte()) {
                case Tag.Bool: return reader.ReadBoolean();
                case Tag.Int: return reader.ReadInt32();
                case Tag.Float: return ReadFloat();
                case Tag.Text: return ReadText();
                case Tag.Vector2: return new Vector2(ReadFloat(), ReadFloat());
                case Tag.Vector3: return new Vector3(ReadFloat(), ReadFloat(), ReadFloat());
                case Tag.Color: return new Color(ReadFloat(), ReadFloat(), ReadFloat(), ReadFloat());
                case Tag.Object: return Objects.Find(reader.ReadInt64(), ReadText());
                case Tag.Delegate: return Delegates.Numbered(reader.ReadInt32());
                case Tag.Callback: return new EngineCallback(reader.ReadInt32());
                case Tag.List:
                    var list = new List<object>();
                    for (int count = reader.ReadInt32(); count > 0; --count) list.Add(Read());
                    return list;
                case Tag.Map:
                    var map = new Dictionary<string, object>();
                    for (int count = reader.ReadInt32(); count > 0; --count) map[ReadText()] = Read();
                    return map;
                default: return null;
            }
        }

        static float ReadFloat() { return reader.ReadSingle(); }

        static string ReadText() {
            int length = reader.ReadInt32();
            input.Position += length;
            return Encoding.UTF8.GetString(input.GetBuffer(), (int)input.Position - length, length);
        }

        static void Write(object value, int depth) {
            if (depth > MaxDepth) throw new ArgumentException("A collection contains itself");
            if (value == null) {
                Begin(Tag.Null);
            } else if (value is EngineObject) {
                Begin(Tag.Object).Write(((EngineObject)value).id);
            } else if (value is bool) {
                Begin(Tag.Bool).Write((bool)value);
            } else if (value is int || value is Enum) {
                Begin(Tag.Int).Write(Convert.ToInt32(value));
            } else if (value is float || value is double) {
                Begin(Tag.Float).Write(Convert.ToSingle(value));
            } else if (value is string) {
                Begin(Tag.Text);
                WriteText((string)value);
            } else if (value is Vector2) {
                var vector = (Vector2)value;
                WriteFloats(Tag.Vector2, vector.x, vector.y);
            } else if (value is Vector3) {
                var vector = (Vector3)value;
                WriteFloats(Tag.Vector3, vector.x, vector.y, vector.z);
            } else if (value is Color) {
                var color = (Color)value;
                WriteFloats(Tag.Color, color.r, color.g, color.b, color.a);
            } else if (value is Delegate) {
                Begin(Tag.Delegate).Write(Delegates.Lend((Delegate)value));
                writer.Write(Delegates.OwnerOf((Delegate)value));
            } else if (value is IDictionary || value is Record) {
                var map = value as IDictionary ?? Conversion.FieldsOf(value);
                Begin(Tag.Map).Write(map.Count);
                foreach (DictionaryEntry entry in map) {
                    WriteText((string)entry.Key);
                    Write(entry.Value, depth + 1);
                }
            } else if (value is IList) {
                Begin(Tag.List).Write(((IList)value).Count);
                foreach (object element in (IList)value) Write(element, depth + 1);
            } else {
                throw new ArgumentException("The engine cannot be given a " + value.GetType());
            }
        }

        static BinaryWriter Begin(Tag tag) {
            writer.Write((byte)tag);
            return writer;
        }

        static void WriteFloats(Tag tag, params float[] parts) {
            Begin(tag);
            foreach (float part in parts) writer.Write(part);
        }

        static void WriteText(string text) {
            byte[] bytes = Encoding.UTF8.GetBytes(text);
            writer.Write(bytes.Length);
            writer.Write(bytes);
        }
    }
}
