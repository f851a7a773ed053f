// The host bridge against a real embedded JVM: a stand-in host activity
// (tests/java/...) counts the calls of its static methods.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "shell/interface_jni.h"

#ifdef WOK_TEST_JVM
#include <dlfcn.h>
#include <jni.h>
#endif

// The JVM handles its own SEGVs (null checks, safepoints); let it, under the sanitizers too.
extern "C" const char* __asan_default_options() {
    // The first two settings leave SIGSEGV to the JVM's own handler, and the last one turns off
    // leak checking.
    return "handle_segv=0:allow_user_segv_handler=1:detect_leaks=0";
}

namespace {

// Records the host names passed to the bridge's two process-wide hooks. Both lambdas capture this,
// so a Recorder must stay at its address while installed.
struct Recorder {
    std::vector<std::string> requests, fallbacks;
    Recorder() {
        InterfaceJNI::setObserver([this](const std::string& n) { requests.push_back(n); });
        InterfaceJNI::setFallback([this](const std::string& n) { fallbacks.push_back(n); });
    }
    ~Recorder() {
        // The hooks are cleared in the destructor body, before the vectors they write to are
        // destroyed.
        InterfaceJNI::setObserver(nullptr);
        InterfaceJNI::setFallback(nullptr);
    }
};

// Pairs a bridge function with the host method name it requests. The two can differ: Saveimage
// asks for ImageAddInJava.
struct Operation { void (*call)(); const char* hostMethod; };
const Operation kOperations[] = {
    {&InterfaceJNI::TextToSpeech, "TextToSpeech"},
    {&InterfaceJNI::IntertialCall_Video, "IntertialCall_Video"},
    {&InterfaceJNI::IntertialCall, "IntertialCall"},
    {&InterfaceJNI::BannerShow_Header, "BannerShow_Header"},
    {&InterfaceJNI::BannerHide, "BannerHide"},
    {&InterfaceJNI::ImagePermission, "ImagePermission"},
    {&InterfaceJNI::BannerShow_Footer, "BannerShow_Footer"},
    {&InterfaceJNI::TakeCamera, "TakeCamera"},
    {&InterfaceJNI::deleteiumage, "deleteiumage"},
    {&InterfaceJNI::PostOnFaceBook, "PostOnFaceBook"},
    {&InterfaceJNI::PostOnTwitter, "PostOnTwitter"},
    {&InterfaceJNI::PostOnEmail, "PostOnEmail"},
    {&InterfaceJNI::Share, "Share"},
    {&InterfaceJNI::Saveimage, "ImageAddInJava"},
    {&InterfaceJNI::MoreGame, "MoreGame"},
    {&InterfaceJNI::RateGame, "RateGame"},
};

// Without a VM (the desktop) every request goes to the fallback, once each.
TEST(HostBridgeWithoutVm, EveryRequestReachesTheFallbackByItsHostName) {
    InterfaceJNI_setJavaVM(nullptr);
    Recorder rec;
    std::vector<std::string> expected;
    for (const Operation& op : kOperations) {
        op.call();
        expected.push_back(op.hostMethod);
    }
    // Comparing whole vectors checks names, order and count together, so a doubled or dropped
    // request fails.
    EXPECT_EQ(rec.requests, expected);
    EXPECT_EQ(rec.fallbacks, expected);
}

TEST(HostBridgeWithoutVm, TheHostClassIsASettingWithADefault) {
    EXPECT_EQ(AppActivityClassName, "com/kitchen/chinesecooking/HostActivity");
    InterfaceJNI::setHostClassPath("org/example/Other");
    EXPECT_EQ(AppActivityClassName, "org/example/Other");
    // The class path is a global, so the default is put back for later tests.
    InterfaceJNI::setHostClassPath("com/kitchen/chinesecooking/HostActivity");
}

TEST(HostBridgeWithoutVm, DefaultFallbackPrintsTheRequestOnce) {
    InterfaceJNI_setJavaVM(nullptr);
    // A Recorder's destructor leaves a null fallback behind; resetting here makes the result
    // independent of which tests ran before.
    InterfaceJNI::resetFallback();
    testing::internal::CaptureStderr();
    InterfaceJNI::BannerShow_Footer();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "host: BannerShow_Footer\n");
}

#ifdef WOK_TEST_JVM

const char* kHostClass = "com/kitchen/chinesecooking/test/HostActivity";

// One VM per process: a JVM cannot be created twice.
JavaVM* TheVm() {
    // The static initialiser runs once, and its result is kept even when it is null, so a failed
    // start is not retried. The library handle is never closed, as the VM's code must stay loaded.
    static JavaVM* vm = [] {
        JavaVM* created = nullptr;
        void* lib = dlopen(WOK_JVM_LIBRARY, RTLD_NOW | RTLD_GLOBAL);
        if (!lib) {
            ADD_FAILURE() << "cannot load " << WOK_JVM_LIBRARY << ": " << dlerror();
            return created;
        }
        using CreateFn = jint (*)(JavaVM**, void**, void*);
        auto create = reinterpret_cast<CreateFn>(dlsym(lib, "JNI_CreateJavaVM"));
        if (!create) {
            ADD_FAILURE() << "no JNI_CreateJavaVM in " << WOK_JVM_LIBRARY;
            return created;
        }
        // The options below hold a raw pointer into this string, so it has to live until the
        // create call returns.
        std::string classPath = std::string("-Djava.class.path=") + WOK_HOST_CLASSES;
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("-XX:-UsePerfData"), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_6;
        args.nOptions = sizeof(options) / sizeof(options[0]);
        args.options = options;
        // An option the JVM doesn't know makes creation fail instead of being silently dropped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        // The thread that creates the VM is attached to it as its main thread, which is why SetUp
        // can use GetEnv without attaching.
        if (create(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
            ADD_FAILURE() << "JNI_CreateJavaVM failed";
            created = nullptr;
        }
        return created;
    }();
    return vm;
}

// Points the bridge at the shared VM and the test host class for one test. GoogleTest builds a new
// fixture per test, so rec starts empty and its hooks are in place before SetUp and until after
// TearDown.
class HostBridge : public testing::Test {
protected:
    void SetUp() override {
        vm = TheVm();
        ASSERT_NE(vm, nullptr);
        ASSERT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
        InterfaceJNI_setJavaVM(vm);
        InterfaceJNI::setHostClassPath(kHostClass);
        host = env->FindClass(kHostClass);
        ASSERT_NE(host, nullptr);
        // The VM and the loaded class outlive a test, so their static counters must be zeroed
        // here.
        env->CallStaticVoidMethod(host, env->GetStaticMethodID(host, "reset", "()V"));
    }
    void TearDown() override {
        // TearDown runs even after a fatal failure in SetUp, when host may still be null.
        if (host) env->DeleteLocalRef(host);
        InterfaceJNI_setJavaVM(nullptr);
        InterfaceJNI::setHostClassPath("com/kitchen/chinesecooking/HostActivity");
    }

    int calls(const char* method) {
        jmethodID mid = env->GetStaticMethodID(host, "calls", "(Ljava/lang/String;)I");
        jstring name = env->NewStringUTF(method);
        int n = env->CallStaticIntMethod(host, mid, name);
        // This native thread doesn't return to Java between calls, so local references would pile
        // up unless deleted by hand.
        env->DeleteLocalRef(name);
        return n;
    }
    int startedThreads() {
        return env->CallStaticIntMethod(host, env->GetStaticMethodID(host, "startedThreads", "()I"));
    }
    // GetEnv fails on a detached thread, and the pointer comparison also catches a different
    // environment after a new attachment.
    bool mainThreadAttached() {
        JNIEnv* e = nullptr;
        return vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6) == JNI_OK && e == env;
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass host = nullptr;
    Recorder rec;
};

TEST_F(HostBridge, EachOperationCallsItsHostMethodFromTheAttachedMainThread) {
    int threads = startedThreads();
    for (const Operation& op : kOperations) {
        SCOPED_TRACE(op.hostMethod);
        op.call();
        // RateGame has no host method, so its failed lookup raises a Java exception that the
        // bridge must clear before more JNI calls are made.
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_TRUE(mainThreadAttached());  // neither attached again nor detached
    }
    // Counts are read after all operations have run, so a request sent to the wrong method shows
    // up as a 2 or a 0. RateGame is expected to stay at 0.
    for (const Operation& op : kOperations)
        EXPECT_EQ(calls(op.hostMethod), std::string(op.hostMethod) == "RateGame" ? 0 : 1)
            << op.hostMethod;
    EXPECT_EQ(startedThreads(), threads);
    // With a VM set, even the failed RateGame lookup must not reach the fallback.
    EXPECT_TRUE(rec.fallbacks.empty());
}

TEST_F(HostBridge, SaveimageReachesImageAddInJava) {
    InterfaceJNI::Saveimage();
    EXPECT_EQ(calls("ImageAddInJava"), 1);
    EXPECT_EQ(calls("Saveimage"), 0);
    EXPECT_EQ(rec.requests, std::vector<std::string>{"ImageAddInJava"});
}

// A new native thread is attached for the call and left detached, as it was.
TEST_F(HostBridge, NativeThreadIsAttachedForTheCallAndDetachedAfter) {
    struct Case { const char* method; bool present; };
    for (Case c : {Case{"MoreGame", true}, Case{"RateGame", false}}) {
        SCOPED_TRACE(c.method);
        int threadsBefore = startedThreads();
        // Starts as the opposite of the expected result, so the check passes only if the thread
        // stores the bridge's answer. The JNI_OK values below serve the same purpose, since
        // JNI_EDETACHED is expected.
        bool called = !c.present;
        jint before = JNI_OK, after = JNI_OK;
        std::thread t([&] {
            JNIEnv* e = nullptr;
            before = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
            called = InterfaceJNI::callStaticVoid(c.method);
            after = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
        });
        // The join must come before the checks, because the thread writes these locals by
        // reference.
        t.join();
        EXPECT_EQ(before, JNI_EDETACHED);
        EXPECT_EQ(after, JNI_EDETACHED);
        EXPECT_EQ(called, c.present);
        EXPECT_EQ(calls(c.method), c.present ? 1 : 0);
        EXPECT_EQ(startedThreads(), threadsBefore + 1);  // attached exactly once
    }
}

// A failed lookup or a throwing host method leaves nothing pending: the next call works.
TEST_F(HostBridge, FailuresLeaveNoPendingExceptionAndTheNextCallWorks) {
    struct Case { const char* name; const char* classPath; const char* method; };
    const Case cases[] = {
        {"missing method", kHostClass, "RateGame"},
        {"missing class", "com/kitchen/chinesecooking/test/NoSuchActivity", "Share"},
        {"throwing method", kHostClass, "Boom"},
    };
    // Host counters are not reset between cases, so the expected count of Share calls grows 1, 2,
    // 3.
    int shares = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppActivityClassName = c.classPath;  // the global the scenes' bridge calls read
        EXPECT_FALSE(InterfaceJNI::callStaticVoid(c.method));
        EXPECT_FALSE(env->ExceptionCheck());
        EXPECT_TRUE(mainThreadAttached());
        // The missing-class case leaves a bad path in the global, so it is restored before Share
        // is called.
        InterfaceJNI::setHostClassPath(kHostClass);
        InterfaceJNI::Share();
        EXPECT_EQ(calls("Share"), ++shares);
    }
    EXPECT_EQ(calls("Boom"), 1);  // the host method did run before it threw
}

TEST_F(HostBridge, ThrowingMethodFromANativeThreadStillDetaches) {
    jint after = JNI_OK;
    std::thread t([&] {
        // The exception path must reach the detach as well, or the thread would end still attached
        // to the VM.
        InterfaceJNI::callStaticVoid("Boom");
        JNIEnv* e = nullptr;
        after = vm->GetEnv(reinterpret_cast<void**>(&e), JNI_VERSION_1_6);
    });
    t.join();
    EXPECT_EQ(after, JNI_EDETACHED);
    EXPECT_EQ(calls("Boom"), 1);
}

#else

// Reports a visible skip when the JVM tests are compiled out. It can reuse the fixture's suite
// name because only one branch is ever compiled.
TEST(HostBridge, NeedsAJdk) { GTEST_SKIP() << "no JDK was found at build time"; }

#endif

}  // namespace
