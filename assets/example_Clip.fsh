// The clip program's fragment shader: the picture (CC_Texture0) in the vertex colour,
// shown only where the stencil picture (CC_Texture1) is opaque: the picture's alpha is
// multiplied by the stencil's alpha at the same texture coordinate.
#ifdef GL_ES
precision mediump float;
#endif

varying vec4 v_color;
varying vec2 v_texCoord;

uniform sampler2D CC_Texture0;
uniform sampler2D CC_Texture1;

void main()
{
    vec4 picture = texture2D(CC_Texture0, v_texCoord) * v_color;
    float stencil = texture2D(CC_Texture1, v_texCoord).a;
    gl_FragColor = picture * stencil;
}
