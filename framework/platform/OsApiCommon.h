#pragma once
// The device-service interface: everything the library needs from the phone and the host
// application goes through one registered object of this type. Each operation has a
// harmless default here; the platform's class derives from it and performs them for real.
//
// This declares the operations in their slot order; operations not yet declared belong in
// their place between these. Engine thread only.

class OsApiCommon {
public:
    OsApiCommon() = default;
    virtual ~OsApiCommon() = default;
    OsApiCommon(const OsApiCommon&) = delete;
    OsApiCommon& operator=(const OsApiCommon&) = delete;

    // Agent (channel) id of the build. Default 0.
    virtual int GetAgentIDInner();

    // Operating-system type name ("ipad" picks the tablet layout). Default "android".
    virtual const char* GetOsTypeName(bool flag);

    // The external resource folder (ending in "/") into `out`, which holds `outSize` bytes.
    // Default: the engine's writable folder, true. False, with `out` empty, when the folder
    // does not fit.
    virtual bool GetSDResPath(char* out, int outSize);

    // Converts `inLen` bytes of `in` from the character set `from` to `to` into `out`, writing
    // at most `outLen` bytes. Default: converts nothing and returns 0.
    virtual int ConvertToPointedCode(const char* from, const char* to, const char* in, int inLen, char* out,
                                     int outLen);

    // When `p` is not null, registers it as the device service and stores its agent id in
    // m_iAgentID. Always returns the registered object (null before registration). The
    // object is not owned: it lives for the process.
    static OsApiCommon* shareOsApiCommon(OsApiCommon* p);

    static OsApiCommon* m_pOsApiCommon;
    static int m_iAgentID;
};
