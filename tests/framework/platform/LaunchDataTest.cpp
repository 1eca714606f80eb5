// The launch data of the Android host: a JNI record of kind 5, pumped on the engine thread,
// polled by the application scene.
#include "app/GameScene.h"

#include "JvmAppTest.h"
#include "engine/Director.h"
#include "engine/LaunchData.h"
#include "framework/scene/SceneTestSupport.h"
#include "lobby/screens/GameLobbyLayer.h"

#include <gtest/gtest.h>

namespace {

using namespace platformtest;

class LaunchThroughJniTest : public JvmAppTest {
protected:
    // The application scene, run and entered (its pump started).
    GameScene* RunScene() {
        GameScene* scene = GameScene::create();
        engine::Director::instance().runWithScene(scene);
        engine::stepFrames(1);
        return scene;
    }
    void SendUserData(const std::string& data) {
        ASSERT_TRUE(jvmtest::callStaticVoid(env, "com/vendrasol/common/AndroidApi", "nativeSendUserData",
                                            "(Ljava/lang/String;)V", str(data.c_str())));
    }
};

TEST_F(LaunchThroughJniTest, LaunchDataOneFromJavaOpensTheLobby) {
    GameScene* scene = RunScene();
    ASSERT_NE(dynamic_cast<OsApiAndroid*>(OsApiCommon::shareOsApiCommon(nullptr)), nullptr)
        << "the scene registered the Android service";
    engine::setLaunchData("0102");  // the desktop's road is not taken on Android
    engine::stepFrames(5);
    EXPECT_FALSE(scene->m_bLobbyMode);
    EXPECT_EQ(scene->m_stUserLoginData.iGameID, 0);

    SendUserData("1");
    engine::stepFrames(1);  // the pump hands the record over
    engine::stepFrames(1);  // the scene polls it
    EXPECT_TRUE(scene->m_bLobbyMode);
    engine::stepFrames(12);
    EXPECT_NE(spinetest::ChildOf<GameLobbyLayer>(scene), nullptr) << "orientation 0: the lobby 0.2 s later";
}

TEST_F(LaunchThroughJniTest, LaunchRecordFromJavaIsDecodedForTheTable) {
    GameScene* scene = RunScene();
    SendUserData(spinetest::Hex(spinetest::Record(21, 777)));
    engine::stepFrames(3);
    EXPECT_FALSE(scene->m_bLobbyMode);
    EXPECT_EQ(scene->m_stUserLoginData.iGameID, 21);
    EXPECT_EQ(scene->m_stUserLoginData.iUserID, 777);
}

}  // namespace
