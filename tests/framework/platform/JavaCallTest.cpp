// The bridge's Java call functions against the stand-in classes in a real JVM.
#include "framework/platform/OsApiAndroid.h"

#include "JvmPlatformTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace platformtest;
using Calls = std::vector<std::string>;

using JavaCallTest = JvmPlatformTest;

// Clears the stored VM and calls JNI_OnLoad by hand, so the pointer found afterwards must have
// been stored by that call and not left from the load.
TEST_F(JavaCallTest, LoadingTheHostClassHandsTheVMToTheLibrary) {
    EXPECT_TRUE(jvmtest::vmStoredAtLoad()) << "the library's JNI_OnLoad stored the VM";
    JavaVM* vm = platform::Jni::javaVM();
    platform::Jni::setJavaVM(nullptr);
    EXPECT_EQ(JNI_OnLoad(vm, nullptr), JNI_VERSION_1_4);
    EXPECT_EQ(platform::Jni::javaVM(), vm);
    EXPECT_EQ(platform::Jni::env(), env) << "the main thread keeps its environment";
}

// One call function with the arguments it passes, the answer it is given and what it returns.
struct StringCall {
    // Name of the bridge function as it stands at the start of its log line.
    const char* function;
    // Fixes the arguments but leaves the method name open, so one entry serves both the call that
    // succeeds and the one for a missing method.
    std::function<bool(const char* name, std::string& out)> call;
    const char* method;    // a stand-in method of the function's signature
    const char* recorded;  // what the stand-in saw
};

const StringCall kStringCalls[] = {
    {"GetStringByJavaNoParam", [](const char* n, std::string& o) { return GetStringByJavaNoParam(n, o); }, "GetIMSI",
     "AndroidApi.GetIMSI()"},
    {"GetStringByJavaOneParam",
     [](const char* n, std::string& o) { return GetStringByJavaOneParam(n, "channel_", o); }, "getMetaInfo",
     "AndroidApi.getMetaInfo(channel_)"},
    {"GetStringByJavaTwoParam",
     [](const char* n, std::string& o) { return GetStringByJavaTwoParam(n, "plain", "k", o); }, "GetAesEncryptStr",
     "AndroidApi.GetAesEncryptStr(plain|k)"},
    {"GetStringByJavaFiveParam",
     [](const char* n, std::string& o) { return GetStringByJavaFiveParam(n, "pkg", "act", "", nullptr, "e", o); },
     "OooPpp", "AndroidApi.OooPpp(pkg|act|||e)"},
};

TEST_F(JavaCallTest, StringCallsReturnTheAnswerOrLogAMissingMethod) {
    for (const StringCall& c : kStringCalls) {
        SCOPED_TRACE(c.function);
        jvmtest::setAnswer((std::string("AndroidApi.") + c.method).c_str(), "answer-1");
        // The old text shows that the output is written in both outcomes: replaced by the answer
        // here, emptied for the missing method below.
        std::string out = "stale";
        EXPECT_TRUE(c.call(c.method, out));
        EXPECT_EQ(out, "answer-1");
        EXPECT_EQ(jvmtest::takeCalls(), Calls{c.recorded});

        // Created anew in each round, so the comparison of the full list also proves that one
        // failed call writes exactly one line.
        LogCapture log;
        out = "stale";
        EXPECT_FALSE(c.call("NoSuchMethod", out));
        EXPECT_EQ(out, "");
        EXPECT_EQ(log.lines(), Calls{std::string(c.function) + " NoSuchMethod error"});
        EXPECT_TRUE(jvmtest::takeCalls().empty());
    }
}

// JNI looks a method up by name and signature together. GetIMSI exists without parameters, so
// asking for it with a string parameter finds nothing, and the outcome is the same as for an
// unknown name.
TEST_F(JavaCallTest, MethodOfAnotherSignatureIsMissing) {
    LogCapture log;
    std::string out;
    EXPECT_FALSE(GetStringByJavaOneParam("GetIMSI", "x", out));
    EXPECT_TRUE(log.contains("GetStringByJavaOneParam GetIMSI error"));
    EXPECT_FALSE(CallJavaOneStringParam("GetIMSI", "x")) << "GetIMSI returns a string, not void";
}

// A null answer still counts as a successful call, so callers cannot tell it from an empty string
// by the result; false is kept for a missing method, an exception or an absent VM.
TEST_F(JavaCallTest, NullAnswerGivesAnEmptyText) {
    jvmtest::setAnswer("AndroidApi.GetIMEI", nullptr);
    std::string out = "stale";
    EXPECT_TRUE(GetStringByJavaNoParam("GetIMEI", out));
    EXPECT_EQ(out, "");
}

// Most JNI functions must not be called while a Java exception is pending, so the bridge has to
// clear it before it returns. The log line then ends in "exception" where a missing method gives
// "error".
TEST_F(JavaCallTest, JavaExceptionIsClearedAndReportedAsFailure) {
    jvmtest::setThrowing("AndroidApi.GetIMSI");
    jvmtest::setThrowing("AndroidApi.CopyTextToSysClipBoard");
    LogCapture log;
    std::string out = "stale";
    EXPECT_FALSE(GetStringByJavaNoParam("GetIMSI", out));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(CallJavaOneStringParam("CopyTextToSysClipBoard", "x"));
    EXPECT_TRUE(log.contains("GetStringByJavaNoParam GetIMSI exception"));
    EXPECT_FALSE(env->ExceptionCheck()) << "no exception is left pending";

    jvmtest::setAnswer("AndroidApi.GetIMEI", "after");
    EXPECT_TRUE(GetStringByJavaNoParam("GetIMEI", out));
    EXPECT_EQ(out, "after") << "the next call works";
}

// CallJavaOneStringParam ... CallJavaTenStringParam, each with as many arguments.
using VoidCall = std::function<bool(const char* name, const char* const* a)>;
// Entry n - 1 calls the function that takes n strings. The shared signature with an argument array
// lets one loop run all ten, so the order here must match kNumberNames.
const VoidCall kVoidCalls[] = {
    [](const char* n, const char* const* a) { return CallJavaOneStringParam(n, a[0]); },
    [](const char* n, const char* const* a) { return CallJavaTwoStringParam(n, a[0], a[1]); },
    [](const char* n, const char* const* a) { return CallJavaThreeStringParam(n, a[0], a[1], a[2]); },
    [](const char* n, const char* const* a) { return CallJavaFourStringParam(n, a[0], a[1], a[2], a[3]); },
    [](const char* n, const char* const* a) { return CallJavaFiveStringParam(n, a[0], a[1], a[2], a[3], a[4]); },
    [](const char* n, const char* const* a) {
        return CallJavaSixStringParam(n, a[0], a[1], a[2], a[3], a[4], a[5]);
    },
    [](const char* n, const char* const* a) {
        return CallJavaSevenStringParam(n, a[0], a[1], a[2], a[3], a[4], a[5], a[6]);
    },
    [](const char* n, const char* const* a) {
        return CallJavaEightStringParam(n, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
    },
    [](const char* n, const char* const* a) {
        return CallJavaNineStringParam(n, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    },
    [](const char* n, const char* const* a) {
        return CallJavaTenStringParam(n, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]);
    },
};
const char* const kNumberNames[] = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};

TEST_F(JavaCallTest, VoidCallsOfEveryArityPassTheirArgumentsInOrder) {
    const char* const args[] = {"a1", "b2", "c3", "d4", "e5", "f6", "g7", "h8", "i9", "j10"};
    for (int n = 1; n <= 10; ++n) {
        std::string function = std::string("CallJava") + kNumberNames[n - 1] + "StringParam";
        SCOPED_TRACE(function);
        EXPECT_TRUE(kVoidCalls[n - 1]("Echo", args));
        std::string expected = "AndroidApi.Echo(";
        // A bar goes before each argument but the first: n = 3 gives "AndroidApi.Echo(a1|b2|c3"
        // before the closing bracket.
        for (int i = 0; i < n; ++i) expected += std::string(i ? "|" : "") + args[i];
        EXPECT_EQ(jvmtest::takeCalls(), Calls{expected + ")"});

        LogCapture log;
        EXPECT_FALSE(kVoidCalls[n - 1]("Missing", args));
        std::string line = function + " Missing error";
        // The five-string function alone adds the class name to its error line.
        if (n == 5) line += " g_strPackageName=com/vendrasol/common/AndroidApi";
        EXPECT_EQ(log.lines(), Calls{line});
    }
}

TEST_F(JavaCallTest, TextsReachJavaAsUtf8AndNullAsEmpty) {
    // "房间" (room) in UTF-8, then a byte that is no UTF-8 at all.
    EXPECT_TRUE(CallJavaThreeStringParam("Echo", "\xE6\x88\xBF\xE9\x97\xB4", nullptr, "bad\xFF"));
    // The byte 0xFF cannot occur in UTF-8 and arrives as U+FFFD, the bytes EF BF BD; the text
    // around it is kept. The null argument is the empty place between the two bars.
    EXPECT_EQ(jvmtest::takeCalls(), Calls{"AndroidApi.Echo(\xE6\x88\xBF\xE9\x97\xB4||bad\xEF\xBF\xBD)"});
}

TEST_F(JavaCallTest, JavaStringsComeBackAsUtf8Bytes) {
    EXPECT_EQ(jstringTostring(env, nullptr), "");
    EXPECT_EQ(jstringTostring(env, jvmtest::javaString(env, "")), "");
    // A character outside the basic plane: four bytes of standard UTF-8, not JNI's own form.
    const char* face = "ok \xF0\x9F\x98\x80";
    // JNI's modified UTF-8 would write this character as two surrogates of three bytes each, six
    // bytes in place of four, so the conversion cannot simply hand on what GetStringUTFChars
    // returns.
    EXPECT_EQ(jstringTostring(env, jvmtest::javaString(env, face)), face);
}

TEST_F(JavaCallTest, CodeConversionCopiesTheConvertedBytes) {
    LogCapture log;
    std::string out;
    // "中文" in GB2312 becomes its UTF-8 form.
    ASSERT_TRUE(CallJavaConvertCode("convertToPointedCode", "gb2312", "utf-8", "\xD6\xD0\xCE\xC4", 4, out));
    EXPECT_EQ(out, "\xE4\xB8\xAD\xE6\x96\x87");
    EXPECT_TRUE(log.contains("CallJavaConvertCode convertToPointedCode find"));
    EXPECT_EQ(jvmtest::takeCalls(), Calls{"AndroidApi.convertToPointedCode(gb2312|utf-8|4)"});

    EXPECT_FALSE(CallJavaConvertCode("convertMissing", "gb2312", "utf-8", "ab", 2, out));
    // The output still held the converted text from the call above, so a failed conversion has to
    // empty it.
    EXPECT_EQ(out, "");
    EXPECT_TRUE(log.contains("CallJavaConvertCode convertMissing error"));
    EXPECT_FALSE(CallJavaConvertCode("convertToPointedCode", "no-such-charset", "utf-8", "ab", 2, out))
        << "the host's failure is a failure";
}

TEST_F(JavaCallTest, CallsWithoutAVMFailWithTheirLog) {
    JavaVM* vm = platform::Jni::javaVM();
    platform::Jni::setJavaVM(nullptr);
    LogCapture log;
    std::string out = "stale";
    bool ok = GetStringByJavaNoParam("GetIMSI", out);
    // Put back before the checks, so that the rest of the test and the teardown have a VM again
    // whatever the call returned.
    platform::Jni::setJavaVM(vm);
    EXPECT_FALSE(ok);
    EXPECT_EQ(out, "");
    // An absent VM logs the same line as a missing method, so the log alone does not tell the two
    // apart.
    EXPECT_EQ(log.lines(), Calls{"GetStringByJavaNoParam GetIMSI error"});
}

}  // namespace
