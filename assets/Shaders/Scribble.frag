// Shows "_SourceTex" where "_RenderTex" has been painted.
uniform vec4 _Color;
uniform float _Alpha;
uniform float _Cutoff;
uniform float _BlendSrc;
uniform sampler2D _SourceTex;
uniform sampler2D _RenderTex;
uniform sampler2D _MaskTex;

void main() {
    vec4 source = texture(_SourceTex, uv);
    float alpha = source.a * texture(_RenderTex, uv).a * _Alpha * tint.a * texture(_MaskTex, uv).a;
    if (alpha <= _Cutoff) discard;
    vec3 color = source.rgb / source.a * _Color.rgb * tint.rgb / tint.a;
    result = vec4(_BlendSrc == 1.0 ? color * alpha : color, alpha);
}
