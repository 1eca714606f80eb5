/*
 * Checks how DeployKeys reads the key text, fill byte and image masks from deploy_keys.conf under
 * the resource root. The tests differ in the root they set: the fixture folder, a scratch folder
 * with broken entries, or the shipped assets. A refused value must leave the caller's byte alone
 * and must not reach the log.
 */
#include "framework/store/DeployKeys.h"

#include "engine/FileUtils.h"
#include "StoreTestEnv.h"

#include <gtest/gtest.h>

namespace {

using namespace storetest;

TEST_F(StoreTest, DeployKeysReadTheirSettingsAndRefuseMalformedOnes) {
    unsigned char mask = 0;
    EXPECT_TRUE(DeployKeys::GetImageMask(2000, &mask));
    EXPECT_EQ(mask, 0x5A);
    EXPECT_TRUE(DeployKeys::GetImageMask(2001, &mask));
    EXPECT_EQ(mask, 0xC3);
    EXPECT_FALSE(DeployKeys::GetImageMask(1999, &mask));

    writeFile(dir / "keys/deploy_keys.conf",
              "[local_aes]\nkey_text = much too long for its buffer\nfill_byte = 256\n"
              "[image_scramble]\nmask_2000 = 0x1G\n");
    fu->setResourceRoot(dir / "keys");
    // The fixture's values may still be cached from the reads above, so the cache is emptied
    // before the new file is read.
    ClearConfInfo(nullptr);
    LogCapture log;
    char text[20];
    unsigned char byte = 7;
    EXPECT_FALSE(DeployKeys::GetLocalAesKeyText(text, sizeof text));
    EXPECT_STREQ(text, "");
    EXPECT_FALSE(DeployKeys::GetLocalAesFillByte(&byte));
    EXPECT_FALSE(DeployKeys::GetImageMask(2000, &byte));
    // mask_2001 is absent from this file, while mask_2000 is present but not valid hex.
    EXPECT_FALSE(DeployKeys::GetImageMask(2001, &byte));
    EXPECT_EQ(byte, 7);
    for (const std::string& line : log.lines()) EXPECT_EQ(line.find("much too long"), std::string::npos);
}

TEST_F(StoreTest, ShippedDeployKeysHoldEveryKey) {
    fu->setResourceRoot(std::string(GC_SOURCE_DIR) + "/assets");
    char text[20];
    unsigned char byte = 0;
    ASSERT_TRUE(DeployKeys::GetLocalAesKeyText(text, sizeof text));
    EXPECT_EQ(std::strlen(text), 12u);
    EXPECT_TRUE(DeployKeys::GetLocalAesFillByte(&byte));
    unsigned char m2000 = 0, m2001 = 0;
    EXPECT_TRUE(DeployKeys::GetImageMask(2000, &m2000));
    EXPECT_TRUE(DeployKeys::GetImageMask(2001, &m2001));
    EXPECT_NE(m2000, m2001);
}

}  // namespace
