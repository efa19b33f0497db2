using System;

namespace Pomari {
    /// What System.Math lacks.
    public static class Numbers {
        public static int Clamp(int value, int low, int high) { return Math.Max(low, Math.Min(value, high)); }
        public static float Clamp(float value, float low, float high) { return Math.Max(low, Math.Min(value, high)); }
        /// The number a share of the way from a to b; the share is kept between 0 and 1.
        public static float Lerp(float a, float b, float share) { return a + (b - a) * Clamp(share, 0, 1); }
    }
}
