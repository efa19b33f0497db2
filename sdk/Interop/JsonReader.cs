using System;
using System.Collections.Generic;
using System.Globalization;
using System.Text;

namespace Pomari.Interop {
    /// Reads one JSON text into plain values.
    sealed class JsonReader {
        const string Escapes = "\"\\/bfnrt", Escaped = "\"\\/\b\f\n\r\t";

        readonly string text;
        readonly int maxDepth;
        int at;

        internal JsonReader(string text, int maxDepth) {
            this.text = text.TrimStart('\uFEFF');
            this.maxDepth = maxDepth;
        }

        internal object ReadAll() {
            object value = ReadValue(0);
            SkipSpace();
            if (at < text.Length) throw Expected("the end");
            return value;
        }

        object ReadValue(int depth) {
            if (depth > maxDepth) throw Expected("less nesting");
            if (Accept("null")) return null;
            if (Accept("true")) return true;
            if (Accept("false")) return false;
            if (Accept("\"")) return ReadRestOfText();
            if (Accept("[")) {
                var list = new List<object>();
                ReadEach("]", () => list.Add(ReadValue(depth + 1)));
                return list;
            }
            if (!Accept("{")) return ReadNumber();
            var map = new Dictionary<string, object>();
            ReadEach("}", () => {
                Require("\"");
                string key = ReadRestOfText();
                Require(":");
                map[key] = ReadValue(depth + 1);
            });
            return map;
        }

        void ReadEach(string closing, Action readOne) {
            if (Accept(closing)) return;
            do readOne(); while (Accept(","));
            Require(closing);
        }

        string ReadRestOfText() {
            var result = new StringBuilder();
            for (char c; (c = Next()) != '"';) result.Append(c == '\\' ? ReadEscape() : c);
            return result.ToString();
        }

        char ReadEscape() {
            char c = Next();
            if (c == 'u') return (char)int.Parse(new string(new[] { Next(), Next(), Next(), Next() }), NumberStyles.AllowHexSpecifier);
            if (Escapes.IndexOf(c) < 0) throw Expected("an escape");
            return Escaped[Escapes.IndexOf(c)];
        }

        object ReadNumber() {
            int start = at;
            while (at < text.Length && "+-.0123456789eE".IndexOf(text[at]) >= 0) ++at;
            string digits = text.Substring(start, at - start);
            long whole;
            double number;
            if (long.TryParse(digits, NumberStyles.Integer, CultureInfo.InvariantCulture, out whole)) return whole;
            if (double.TryParse(digits, NumberStyles.Float, CultureInfo.InvariantCulture, out number)) return number;
            throw Expected("a value");
        }

        char Next() {
            if (at == text.Length) throw Expected("more");
            return text[at++];
        }

        bool Accept(string word) {
            SkipSpace();
            if (string.CompareOrdinal(text, at, word, 0, word.Length) != 0) return false;
            at += word.Length;
            return true;
        }

        void Require(string word) {
            if (!Accept(word)) throw Expected(word);
        }

        void SkipSpace() {
            while (at < text.Length && char.IsWhiteSpace(text[at])) ++at;
        }

        FormatException Expected(string what) { return new FormatException("JSON: expected " + what + " at character " + at); }
    }
}
