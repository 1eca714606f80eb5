#pragma once
// Reference counts of the sprite sheets (plists) and texture files that layers and buttons
// use. A name in use is kept in m_pPlistNames or m_pTextureNames as an engine string whose
// reference count is the number of users plus one (the list's own reference): 2 means one
// user. When its last user goes the name moves to m_pUnusedNames; the end-of-frame hook then
// drops the sheet's frames and the texture from the engine's caches, unless a user took the
// name back first (it is not loaded again then) or something else still holds the texture
// (it is kept and tried again after the next frame). Names are compared as strings and are
// at most 255 bytes long. Engine thread only.
#include "engine/Array.h"

class ZorvResourceManage {
public:
    // The singleton, created on first use; never destroyed.
    static ZorvResourceManage* sharedResourceManage();

    // One more user of the sheet; the first user loads its frames into the sprite-frame cache
    // (a name taken back from the unused list is not reloaded, unless its frames were
    // dropped meanwhile).
    void AddPlist(const char* plistName);
    // One user fewer; the last user moves the name to the unused list.
    void RemovePlist(const char* plistName);
    // The same for texture files; nothing is ever loaded here.
    void AddTextureNoLoad(const char* fileName);
    void RemoveTextureNoLoad(const char* fileName);
    // Releases what the unused list names (see above). Called by the end-of-frame hook only.
    void RemoveAllUnusedTexture();

    engine::Array* m_pPlistNames;    // engine strings (owned)
    engine::Array* m_pTextureNames;  // engine strings (owned)
    engine::Array* m_pUnusedNames;   // engine strings (owned)

private:
    ZorvResourceManage();
    enum class Added { Counted, New, TakenBack };
    // Steps shared by sheets and textures.
    Added AddName(engine::Array* names, const char* name);
    void RemoveName(engine::Array* names, const char* name, const char* what);

    bool m_bFirstRun = true;
};
