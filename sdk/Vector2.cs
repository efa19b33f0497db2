using System;
using System.Globalization;

namespace Pomari {
    /// A point or direction in the plane; y points up.
    public struct Vector2 : IEquatable<Vector2> {
        public float x, y;

        public Vector2(float x, float y) {
            this.x = x;
            this.y = y;
        }

        public static Vector2 Zero { get { return new Vector2(); } }
        public static Vector2 One { get { return new Vector2(1, 1); } }

        public float Length { get { return (float)Math.Sqrt(Dot(this, this)); } }
        /// The same direction with length 1; zero stays zero.
        public Vector2 Normalized { get { return Length > 0 ? this / Length : Zero; } }

        public static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
        public static float Distance(Vector2 a, Vector2 b) { return (a - b).Length; }
        /// The point a share of the way from a to b; the share is kept between 0 and 1.
        public static Vector2 Lerp(Vector2 a, Vector2 b, float share) { return a + (b - a) * Numbers.Clamp(share, 0, 1); }
        public static Vector2 MoveTowards(Vector2 from, Vector2 to, float step) {
            return Distance(from, to) <= step ? to : from + (to - from).Normalized * step;
        }

        /// The degrees from the x axis to this direction, counter-clockwise.
        public float Angle { get { return (float)(Math.Atan2(y, x) * 180 / Math.PI); } }
        public Vector2 Turned(float degrees) {
            double sin = Math.Sin(degrees * Math.PI / 180), cos = Math.Cos(degrees * Math.PI / 180);
            return new Vector2((float)(x * cos - y * sin), (float)(x * sin + y * cos));
        }

        public static implicit operator Vector3(Vector2 v) { return new Vector3(v.x, v.y); }
        public static explicit operator Vector2(Vector3 v) { return new Vector2(v.x, v.y); }
        public static Vector2 operator +(Vector2 a, Vector2 b) { return new Vector2(a.x + b.x, a.y + b.y); }
        public static Vector2 operator -(Vector2 a, Vector2 b) { return new Vector2(a.x - b.x, a.y - b.y); }
        public static Vector2 operator -(Vector2 a) { return Zero - a; }
        public static Vector2 operator *(Vector2 a, float k) { return new Vector2(a.x * k, a.y * k); }
        public static Vector2 operator *(float k, Vector2 a) { return a * k; }
        public static Vector2 operator /(Vector2 a, float k) { return new Vector2(a.x / k, a.y / k); }
        public static bool operator ==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
        public static bool operator !=(Vector2 a, Vector2 b) { return !(a == b); }

        public bool Equals(Vector2 other) { return this == other; }
        public override bool Equals(object other) { return other is Vector2 && this == (Vector2)other; }
        public override int GetHashCode() { return Tuple.Create(x, y).GetHashCode(); }
        public override string ToString() {
            return string.Format(CultureInfo.InvariantCulture, "({0}, {1})", x, y);
        }
    }
}
