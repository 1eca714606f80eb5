#pragma once
// GLProgram: a shader program as an object: a vertex and a fragment shader source, the
// attribute indexes bound to names, and the uniforms' locations and values by name.
//
// Headless: no GPU compiles the text. "Compiling" checks that each source has a main
// function; the uniforms (and attributes) a source declares ("uniform <type> <name>;") get
// locations in order of first declaration, vertex shader first. Values set through
// setUniformLocationWith1i are kept per location, so a renderer (engine/Renderer.h) can draw
// what the program means without running it: the software renderer draws the clip program
// of a ClipSprite as its picture masked by the alpha of the texture on unit 1.
//
// The graphics context of a phone is lost while the application is in the background; the
// host posts kEventComeToForeground when it was rebuilt, and the users of a program build
// it again then.
//
// create() returns an autoreleased, empty program. Engine thread only.
#include <map>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

// Posted by the host after the graphics context was rebuilt.
extern const char* const kEventComeToForeground;

class GLProgram : public Ref {
public:
    // Attribute indexes of the standard vertex layout and their names.
    static constexpr int kVertexAttribPosition = 0;
    static constexpr int kVertexAttribColor = 1;
    static constexpr int kVertexAttribTexCoords = 2;
    static const char* const kAttributeNamePosition;  // "a_position"
    static const char* const kAttributeNameColor;     // "a_color"
    static const char* const kAttributeNameTexCoord;  // "a_texCoord"
    // The built-in uniform: the model-view-projection matrix, set by setUniformsForBuiltins.
    static const char* const kUniformMVPMatrix;  // "CC_MVPMatrix"
    // The engine's standard position-texture-colour vertex shader: it hands the vertex
    // colour on as "v_color" and the texture coordinate as "v_texCoord".
    static const char* const kPositionTextureColorVert;

    static GLProgram* create();

    // Keeps the two sources and "compiles" them; false (logged) when a source is empty or
    // has no main function.
    bool initWithSources(const std::string& vertexSource, const std::string& fragmentSource);
    // The same with the fragment source read from the file found by the file utilities'
    // full-path lookup; false (logged) when the file cannot be read.
    bool initWithFragmentFile(const std::string& vertexSource, const std::string& fragmentFile);

    // Binds an attribute name to an index (before link()).
    void addAttribute(const std::string& name, int index);
    // -1 for a name not bound.
    int getAttribLocation(const std::string& name) const;
    // Links the compiled shaders; false before a successful init.
    bool link();
    bool isLinked() const { return linked_; }
    // Looks up the built-in uniforms' locations (after link()).
    void updateUniforms();
    // Makes this the program in use.
    void use();
    static const GLProgram* current() { return current_; }
    // Sets the built-in uniforms for the next draw.
    void setUniformsForBuiltins();

    // The location of a uniform the sources declare; -1 when they do not, or before link().
    int getUniformLocationForName(const std::string& name) const;
    // Sets an integer (or sampler) uniform; a location of -1 is ignored, as a GPU does.
    void setUniformLocationWith1i(int location, int value);
    // The value last set at `location`; false when none was.
    bool getUniformValue(int location, int* value) const;
    // Locations of the built-ins found by updateUniforms(); -1 when missing.
    int getBuiltinMVPMatrixLocation() const { return mvpLocation_; }
    bool builtinsSet() const { return builtinsSet_; }

    // A number unique to this program (its stand-in for a GPU program name); 0 before link().
    unsigned getProgram() const { return program_; }
    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }

    ~GLProgram() override;

private:
    GLProgram() = default;
    // Appends the names that `source` declares with `keyword` to *names (first use wins).
    static void collectDeclarations(const std::string& source, const char* keyword, std::vector<std::string>* names);

    std::string vertexSource_, fragmentSource_;
    bool compiled_ = false;
    bool linked_ = false;
    unsigned program_ = 0;
    std::map<std::string, int> attributes_;
    std::vector<std::string> uniforms_;  // index = location
    std::map<int, int> values_;
    int mvpLocation_ = -1;
    bool builtinsSet_ = false;
    static const GLProgram* current_;
};

}  // namespace engine
