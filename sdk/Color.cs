using System.Globalization;

namespace Pomari {
    /// A colour with straight alpha, each part from 0 to 1.
    public struct Color {
        public float r, g, b, a;

        public Color(float r, float g, float b, float a = 1) {
            this.r = r;
            this.g = g;
            this.b = b;
            this.a = a;
        }

        public static Color White { get { return new Color(1, 1, 1); } }
        public static Color Black { get { return new Color(0, 0, 0); } }
        public static Color Clear { get { return new Color(0, 0, 0, 0); } }

        public Color WithAlpha(float alpha) { return new Color(r, g, b, alpha); }

        public override string ToString() {
            return string.Format(CultureInfo.InvariantCulture, "({0}, {1}, {2}, {3})", r, g, b, a);
        }
    }
}
