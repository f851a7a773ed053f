#include "shell/interface_jni.h"

#include <cstdio>
#include <mutex>
#include <utility>

#ifdef WOK_HAVE_JNI
#include <jni.h>
#endif

std::string AppActivityClassName = "com/kitchen/chinesecooking/HostActivity";

namespace {

// The platform sets the VM once, before any request; reads need no lock.
void* g_vm = nullptr;

std::string& classPath() { return AppActivityClassName; }

// Hooks may be swapped by tests while a request runs on another thread.
std::mutex g_hookMutex;
std::function<void(const std::string&)> g_observer;
void printRequest(const std::string& name) { std::fprintf(stderr, "host: %s\n", name.c_str()); }
std::function<void(const std::string&)> g_fallback = printRequest;

void notify(const std::function<void(const std::string&)>& hook, const std::string& name) {
    std::function<void(const std::string&)> fn;
    {
        std::lock_guard<std::mutex> lock(g_hookMutex);
        fn = hook;
    }
    if (fn) fn(name);
}

#ifdef WOK_HAVE_JNI
// A failed lookup or a throwing host method leaves an exception pending; the
// next call into Java would then abort, so each step clears its own.
bool clearPendingException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

bool callInVm(JavaVM* vm, const std::string& method) {
    JNIEnv* env = nullptr;
    bool attachedHere = false;
    jint got = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env)
            return false;
        attachedHere = true;
    } else if (got != JNI_OK || !env) {
        return false;
    }

    bool called = false;
    // Someone else's pending exception is theirs to handle; calling on top of it is not allowed.
    if (!env->ExceptionCheck()) {
        jclass cls = env->FindClass(classPath().c_str());
        if (clearPendingException(env)) cls = nullptr;
        if (cls) {
            jmethodID mid = env->GetStaticMethodID(cls, method.c_str(), "()V");
            if (clearPendingException(env)) mid = nullptr;
            if (mid) {
                env->CallStaticVoidMethod(cls, mid);
                called = !clearPendingException(env);
            }
            env->DeleteLocalRef(cls);
        }
    }

    if (attachedHere) vm->DetachCurrentThread();
    return called;
}
#endif

}  // namespace

void InterfaceJNI_setJavaVM(void* vm) { g_vm = vm; }

bool InterfaceJNI::callStaticVoid(const std::string& method) {
    notify(g_observer, method);
#ifdef WOK_HAVE_JNI
    if (g_vm) return callInVm(static_cast<JavaVM*>(g_vm), method);
#endif
    notify(g_fallback, method);
    return false;
}

void InterfaceJNI::setHostClassPath(const std::string& path) { classPath() = path; }
const std::string& InterfaceJNI::hostClassPath() { return classPath(); }

void InterfaceJNI::setObserver(std::function<void(const std::string&)> fn) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_observer = std::move(fn);
}

void InterfaceJNI::setFallback(std::function<void(const std::string&)> fn) {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_fallback = std::move(fn);
}

void InterfaceJNI::resetFallback() {
    std::lock_guard<std::mutex> lock(g_hookMutex);
    g_fallback = printRequest;
}

void InterfaceJNI::TextToSpeech() { callStaticVoid("TextToSpeech"); }
void InterfaceJNI::IntertialCall_Video() { callStaticVoid("IntertialCall_Video"); }
void InterfaceJNI::IntertialCall() { callStaticVoid("IntertialCall"); }
void InterfaceJNI::BannerShow_Header() { callStaticVoid("BannerShow_Header"); }
void InterfaceJNI::BannerHide() { callStaticVoid("BannerHide"); }
void InterfaceJNI::ImagePermission() { callStaticVoid("ImagePermission"); }
void InterfaceJNI::BannerShow_Footer() { callStaticVoid("BannerShow_Footer"); }
void InterfaceJNI::TakeCamera() { callStaticVoid("TakeCamera"); }
void InterfaceJNI::deleteiumage() { callStaticVoid("deleteiumage"); }
void InterfaceJNI::PostOnFaceBook() { callStaticVoid("PostOnFaceBook"); }
void InterfaceJNI::PostOnTwitter() { callStaticVoid("PostOnTwitter"); }
void InterfaceJNI::PostOnEmail() { callStaticVoid("PostOnEmail"); }
void InterfaceJNI::Share() { callStaticVoid("Share"); }
void InterfaceJNI::Saveimage() { callStaticVoid("ImageAddInJava"); }
void InterfaceJNI::MoreGame() { callStaticVoid("MoreGame"); }
void InterfaceJNI::RateGame() { callStaticVoid("RateGame"); }

#ifdef WOK_HAVE_JNI
// The host loads the game as a native library; the VM arrives here.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    InterfaceJNI_setJavaVM(vm);
    return JNI_VERSION_1_6;
}
#endif
