// One side of a convex model, with what has been painted on it. Sides that face away are left out.
uniform sampler2D _PaintTex;

void main() {
    if (!gl_FrontFacing) discard;
    vec4 paint = texture(_PaintTex, uv);
    result = (texture(_MainTex, uv) * (1.0 - paint.a) + paint) * tint;
}
