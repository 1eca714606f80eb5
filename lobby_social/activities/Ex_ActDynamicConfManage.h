#pragma once
// The manager of the downloaded activities (singleton, process lifetime): reads the activity
// sections of "actDynConf.conf" in the engine's writable folder into ActDynamicData records
// and builds one Ex_ActDynamicConf layer per record, queued in file order.
//
// File: section "ACT_DYNAMIC_CONF_INFO" with "conf_ver" (text, compared as text) and
// "conf_num"; sections "ACT_DYNAMIC_CONF_1" .. "ACT_DYNAMIC_CONF_<conf_num>" with the keys
// of ActDynamicData. A listed section that is missing gives a record of defaults (inactive);
// listed sections past the file's last activity section are not made (they could only be
// such records), so a huge "conf_num" costs nothing.
// Texts are cut to their fields at a whole UTF-8 character.
//
// Ownership: the queue holds one reference on each layer. The pop operations hand that
// reference to the caller, who attaches the layer to a screen and releases it (or takes it
// with engine::adoptRef); a new read or clearConfLayers releases the layers still queued.
// Engine thread only.
#include <string>
#include <vector>

#include "lobby_social/activities/Ex_ActDynamicConf.h"

class Ex_ActDynamicConfManage {
public:
    static constexpr const char* kConfFileName = "actDynConf.conf";

    // The singleton, created on first use with an empty queue, no version and no listener.
    static Ex_ActDynamicConfManage* sharedActDynManage();
    static void DestroySharedActDynManage();

    // --- operations, in slot order ------------------------------------------------------
    virtual ~Ex_ActDynamicConfManage();
    // The listener handed to every layer built by later reads.
    virtual void setCallBackTarget(IActDynConfCallBack* target) { m_pCallBack = target; }
    // Reads the file; with `checkVersion` and an unchanged "conf_ver" nothing happens and the
    // answer is false. True when the queue holds a layer afterwards.
    virtual bool readConf(bool checkVersion = false);
    // The same read without the version test, the new layers appended to `out` (each holding
    // one reference the caller owns) instead of the queue. Whether `out` is non-empty.
    virtual bool readConf(std::vector<Ex_ActDynamicConf*>& out);
    // Reads `section` of `file` (a full path) and appends its record.
    virtual void readConf(const char* file, const char* section);
    // Releases every queued layer.
    virtual void clearConfLayers();
    // Forgets the version, so that the next version-checked read rebuilds.
    virtual void clearVersion() { m_strConfVer.clear(); }

    // Empties the path; a non-empty name makes it the writable folder + `name`.
    void setConfFileName(const char* name);

    // Removes and returns a queued layer with the queue's reference (the caller owns it);
    // null when there is none.
    Ex_ActDynamicConf* popFront();
    Ex_ActDynamicConf* popBack();
    Ex_ActDynamicConf* popConfByIndex(int index);
    // The layer at `index` without removing it; null outside 0 .. count - 1.
    Ex_ActDynamicConf* getConfByIndex(int index);
    int getConfNum() const { return static_cast<int>(m_vcConf.size()); }

    // --- fields, in order -------------------------------------------------------------------
    std::string m_strFilePath;
    std::vector<Ex_ActDynamicConf*> m_vcConf;  // one reference each
    std::string m_strConfVer;
    std::vector<ActDynamicData> m_vcActDynamicData;  // the records of the last read, file order
    IActDynConfCallBack* m_pCallBack = nullptr;      // not owned

private:
    Ex_ActDynamicConfManage();
    // Steps 2 and 4 of a read: the records of the file, the cache dropped first.
    void ReadRecords();
    Ex_ActDynamicConf* TakeAt(std::size_t index);
};
