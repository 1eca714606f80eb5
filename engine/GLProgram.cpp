/*
 * Models a shader program as text: the sources are stored and checked for a main function, then
 * scanned for uniform declarations, whose positions in a list become the locations. An init must
 * succeed before link, and link must run before a lookup, which answers -1 until then.
 * updateUniforms caches the matrix location, so it belongs after link. Values sit in a map keyed
 * by location, which init and link both empty because the locations may change. The program in use
 * is one static pointer shared by all instances.
 */
#include "engine/GLProgram.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

const char* const kEventComeToForeground = "event_come_to_foreground";

const char* const GLProgram::kAttributeNamePosition = "a_position";
const char* const GLProgram::kAttributeNameColor = "a_color";
const char* const GLProgram::kAttributeNameTexCoord = "a_texCoord";
const char* const GLProgram::kUniformMVPMatrix = "CC_MVPMatrix";

// The attribute and uniform names must match the constants above. StripComments drops the #ifdef
// lines but keeps the text of both branches.
const char* const GLProgram::kPositionTextureColorVert =
    "// Position, texture coordinate and colour of a textured quad.\n"
    "attribute vec4 a_position;\n"
    "attribute vec2 a_texCoord;\n"
    "attribute vec4 a_color;\n"
    "uniform mat4 CC_MVPMatrix;\n"
    "#ifdef GL_ES\n"
    "varying lowp vec4 v_color;\n"
    "varying mediump vec2 v_texCoord;\n"
    "#else\n"
    "varying vec4 v_color;\n"
    "varying vec2 v_texCoord;\n"
    "#endif\n"
    "void main()\n"
    "{\n"
    "    gl_Position = CC_MVPMatrix * a_position;\n"
    "    v_color = a_color;\n"
    "    v_texCoord = a_texCoord;\n"
    "}\n";

// Not an owning pointer: use() takes no reference, so the destructor clears it when the current
// program dies.
const GLProgram* GLProgram::current_ = nullptr;

namespace {

// Starts at 1 because 0 marks a program that is not linked.
unsigned g_nextProgram = 1;

// The source without comments and preprocessor lines.
std::string StripComments(const std::string& source) {
    std::string out;
    out.reserve(source.size());
    bool lineStart = true;
    for (std::size_t i = 0; i < source.size();) {
        // Stops before the newline, so the next pass copies it and sets lineStart again; a '#'
        // counts only when nothing but whitespace precedes it on its line.
        if (source.compare(i, 2, "//") == 0 || (lineStart && source[i] == '#')) {
            while (i < source.size() && source[i] != '\n') ++i;
            continue;
        }
        if (source.compare(i, 2, "/*") == 0) {
            const std::size_t end = source.find("*/", i + 2);
            i = end == std::string::npos ? source.size() : end + 2;
            out += ' ';
            continue;
        }
        const char c = source[i++];
        if (c == '\n') lineStart = true;
        else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
        out += c;
    }
    return out;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Whether the (comment-free) source defines "void main(".
bool HasMain(const std::string& source) {
    for (std::size_t at = source.find("main"); at != std::string::npos; at = source.find("main", at + 4)) {
        // Skips longer words that end in "main", such as "domain".
        if (at > 0 && IsWordChar(source[at - 1])) continue;
        std::size_t after = at + 4;
        while (after < source.size() && std::isspace(static_cast<unsigned char>(source[after]))) ++after;
        if (after >= source.size() || source[after] != '(') continue;
        std::size_t before = at;
        while (before > 0 && std::isspace(static_cast<unsigned char>(source[before - 1]))) --before;
        // The test for before == 4 comes first so that the index before - 5 cannot wrap below
        // zero. In "avoid main(" before is 5 and source[0] is 'a', so the match is refused.
        if (before >= 4 && source.compare(before - 4, 4, "void") == 0 && (before == 4 || !IsWordChar(source[before - 5]))) {
            return true;
        }
    }
    return false;
}

bool IsQualifier(const std::string& word) {
    return word == "lowp" || word == "mediump" || word == "highp" || word == "const";
}

}  // namespace

GLProgram* GLProgram::create() {
    auto* program = new GLProgram();
    program->autorelease();
    return program;
}

GLProgram::~GLProgram() {
    if (current_ == this) current_ = nullptr;
}

bool GLProgram::initWithSources(const std::string& vertexSource, const std::string& fragmentSource) {
    // Everything derived from earlier sources is dropped before the check, so a failed init also
    // leaves the program unlinked; attribute bindings stay.
    vertexSource_ = vertexSource;
    fragmentSource_ = fragmentSource;
    linked_ = false;
    program_ = 0;
    uniforms_.clear();
    values_.clear();
    mvpLocation_ = -1;
    const bool vertexOk = HasMain(StripComments(vertexSource));
    const bool fragmentOk = HasMain(StripComments(fragmentSource));
    if (!vertexOk || !fragmentOk) {
        log("GLProgram::initWithSources---%s shader does not compile: no main function", vertexOk ? "fragment" : "vertex");
    }
    compiled_ = vertexOk && fragmentOk;
    return compiled_;
}

bool GLProgram::initWithFragmentFile(const std::string& vertexSource, const std::string& fragmentFile) {
    FileUtils* files = FileUtils::getInstance();
    std::string fragment;
    // readFile does no search of its own, so the name is resolved first.
    if (!FileUtils::readFile(files->fullPathForFilename(fragmentFile), &fragment)) {
        log("GLProgram::initWithFragmentFile---cannot read [%s]", fragmentFile.c_str());
        compiled_ = false;
        return false;
    }
    return initWithSources(vertexSource, fragment);
}

void GLProgram::addAttribute(const std::string& name, int index) { attributes_[name] = index; }

int GLProgram::getAttribLocation(const std::string& name) const {
    auto it = attributes_.find(name);
    return it == attributes_.end() ? -1 : it->second;
}

void GLProgram::collectDeclarations(const std::string& source, const char* keyword, std::vector<std::string>* names) {
    std::string statement;
    std::istringstream in(StripComments(source));
    while (std::getline(in, statement, ';')) {
        // The declaration is the statement's last part after a block brace.
        const std::size_t brace = statement.find_last_of("{}");
        // Splitting at ';' leaves the end of a function body in front of the next declaration: " }
        // uniform float u" is cut to " uniform float u".
        if (brace != std::string::npos) statement.erase(0, brace + 1);
        std::istringstream words(statement);
        std::string word;
        if (!(words >> word) || word != keyword) continue;
        // Stops at the first word that is no qualifier, the type. For "uniform lowp vec4 a, b[2]"
        // the rest is " a, b[2]", which yields "a" and "b".
        while (words >> word && IsQualifier(word)) {
        }
        // `word` is the type; the names follow, separated by commas.
        std::string rest;
        std::getline(words, rest);
        std::istringstream list(rest);
        std::string name;
        while (std::getline(list, name, ',')) {
            name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); }),
                       name.end());
            const std::size_t bracket = name.find('[');
            // An array takes one entry under its bare name, whatever its size.
            if (bracket != std::string::npos) name.erase(bracket);
            // A uniform declared in both shaders is kept once, so both share one location.
            if (!name.empty() && std::find(names->begin(), names->end(), name) == names->end()) names->push_back(name);
        }
    }
}

bool GLProgram::link() {
    if (!compiled_) {
        log("GLProgram::link---nothing compiled");
        return false;
    }
    uniforms_.clear();
    // The vertex source goes first because the order of collection fixes the locations.
    collectDeclarations(vertexSource_, "uniform", &uniforms_);
    collectDeclarations(fragmentSource_, "uniform", &uniforms_);
    values_.clear();
    // Linking again takes a new number, so a number is not reused for a relinked program.
    program_ = g_nextProgram++;
    linked_ = true;
    return true;
}

void GLProgram::updateUniforms() { mvpLocation_ = getUniformLocationForName(kUniformMVPMatrix); }

void GLProgram::use() { current_ = this; }

void GLProgram::setUniformsForBuiltins() { builtinsSet_ = linked_; }

int GLProgram::getUniformLocationForName(const std::string& name) const {
    if (!linked_) return -1;
    auto it = std::find(uniforms_.begin(), uniforms_.end(), name);
    return it == uniforms_.end() ? -1 : static_cast<int>(it - uniforms_.begin());
}

void GLProgram::setUniformLocationWith1i(int location, int value) {
    // Bounds the location by the list from the last link, so values_ holds only keys that name a
    // declared uniform.
    if (!linked_ || location < 0 || location >= static_cast<int>(uniforms_.size())) return;
    values_[location] = value;
}

bool GLProgram::getUniformValue(int location, int* value) const {
    auto it = values_.find(location);
    if (it == values_.end()) return false;
    // A null `value` is allowed and merely tests whether something was set.
    if (value) *value = it->second;
    return true;
}

}  // namespace engine
