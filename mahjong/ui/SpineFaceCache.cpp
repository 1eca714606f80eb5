/*
 * Finds out once per name whether a skeleton's two files can be loaded, remembers the answer, and
 * builds animation nodes for the names that pass. The map holds a yes or no and no skeleton:
 * CreateFace asks it first and then loads a node of its own from the files.
 */
#include "mahjong/ui/SpineFaceCache.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

namespace fourmj_Zuqhimvelo {

const char* const SpineFaceCache::kFaceData = "majiangbiaoqing";

namespace {

const char* const kFaceNames[] = {"1-huaquan", "2-yingqian", "3-qiong", "4-xiao", "5-shengli", "6-jingkong", "7-feiwen", "8-guzhang"};

}  // namespace

SpineFaceCache* SpineFaceCache::GetInstance() {
    static SpineFaceCache cache;
    return &cache;
}

const char* SpineFaceCache::FaceName(int face) {
    return face >= 0 && face < static_cast<int>(sizeof kFaceNames / sizeof kFaceNames[0]) ? kFaceNames[face] : "";
}

bool SpineFaceCache::getSkeletonData(const char* name) {
    if (!name || !*name) return false;
    auto it = m_mapData.find(name);
    if (it != m_mapData.end()) return it->second;
    const bool ok = InitSkeletonData(name);
    // A failure is stored as well, so a missing file is neither looked up nor logged again before
    // ClearCache.
    m_mapData[name] = ok;
    return ok;
}

bool SpineFaceCache::InitSkeletonData(const std::string& name) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string atlas = name + ".atlas";
    const std::string json = name + ".json";
    if (!files->isFileExist(files->fullPathForFilename(atlas))) {
        engine::log("SpineFaceCache: Error reading atlas file %s.", atlas.c_str());
        return false;
    }
    if (!files->isFileExist(files->fullPathForFilename(json))) {
        engine::log("Error reading skeleton data file %s.", json.c_str());
        return false;
    }
    // Made just to see whether the pair loads; the pointer is not kept.
    engine::SkeletonAnimation* probe = engine::SkeletonAnimation::createWithFile(json, atlas);
    if (!probe) {
        engine::log("SpineFaceCache: json error[%s]", json.c_str());
        return false;
    }
    return true;
}

void SpineFaceCache::ClearCache() { m_mapData.clear(); }

engine::SkeletonAnimation* SpineFaceCache::CreateFace(const char* name) {
    if (!GetInstance()->getSkeletonData(name)) return nullptr;
    // Building a string from name needs it non-null, which holds here because getSkeletonData
    // refuses null and "".
    const std::string base = name;
    return engine::SkeletonAnimation::createWithFile(base + ".json", base + ".atlas");
}

}  // namespace fourmj_Zuqhimvelo
