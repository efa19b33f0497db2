using System;
using System.Globalization;

namespace Pomari {
    /// A position, a scale, or a rotation as Euler angles in degrees.
    public struct Vector3 : IEquatable<Vector3> {
        public float x, y, z;

        public Vector3(float x, float y, float z = 0) {
            this.x = x;
            this.y = y;
            this.z = z;
        }

        public static Vector3 Zero { get { return new Vector3(); } }
        public static Vector3 One { get { return new Vector3(1, 1, 1); } }

        public float Length { get { return (float)Math.Sqrt(Dot(this, this)); } }
        /// The same direction with length 1; zero stays zero.
        public Vector3 Normalized { get { return Length > 0 ? this / Length : Zero; } }

        public static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
        public static float Distance(Vector3 a, Vector3 b) { return (a - b).Length; }
        /// The point a share of the way from a to b; the share is kept between 0 and 1.
        public static Vector3 Lerp(Vector3 a, Vector3 b, float share) { return a + (b - a) * Numbers.Clamp(share, 0, 1); }
        public static Vector3 MoveTowards(Vector3 from, Vector3 to, float step) {
            return Distance(from, to) <= step ? to : from + (to - from).Normalized * step;
        }
        public static Vector3 Cross(Vector3 a, Vector3 b) {
            return new Vector3(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
        }

        public static Vector3 operator +(Vector3 a, Vector3 b) { return new Vector3(a.x + b.x, a.y + b.y, a.z + b.z); }
        public static Vector3 operator -(Vector3 a, Vector3 b) { return new Vector3(a.x - b.x, a.y - b.y, a.z - b.z); }
        public static Vector3 operator -(Vector3 a) { return Zero - a; }
        public static Vector3 operator *(Vector3 a, float k) { return new Vector3(a.x * k, a.y * k, a.z * k); }
        public static Vector3 operator *(float k, Vector3 a) { return a * k; }
        public static Vector3 operator /(Vector3 a, float k) { return new Vector3(a.x / k, a.y / k, a.z / k); }
        public static bool operator ==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
        public static bool operator !=(Vector3 a, Vector3 b) { return !(a == b); }

        public bool Equals(Vector3 other) { return this == other; }
        public override bool Equals(object other) { return other is Vector3 && this == (Vector3)other; }
        public override int GetHashCode() { return Tuple.Create(x, y, z).GetHashCode(); }
        public override string ToString() {
            return string.Format(CultureInfo.InvariantCulture, "({0}, {1}, {2})", x, y, z);
        }
    }
}
