// InterfaceJNI: static bridge calls to the host activity. Each calls a static
// "()V" method of the host class (a setting, default below) through the Java
// Native Interface when a Java VM is present; otherwise each request is
// reported through the fallback (the desktop prints "host: NAME" on stderr).
#pragma once
#include <functional>
#include <string>

class InterfaceJNI {
public:
    static void TextToSpeech();
    static void IntertialCall_Video();
    static void IntertialCall();
    static void BannerShow_Header();
    static void BannerHide();
    static void ImagePermission();
    static void BannerShow_Footer();
    static void TakeCamera();
    static void deleteiumage();
    static void PostOnFaceBook();
    static void PostOnTwitter();
    static void PostOnEmail();
    static void Share();
    static void Saveimage();  // calls "ImageAddInJava"
    static void MoreGame();
    static void RateGame();

    // Calls the named static ()V method; false when no VM, class or method.
    static bool callStaticVoid(const std::string& method);

    // The host class path lives in AppActivityClassName (below).
    static void setHostClassPath(const std::string& path);
    static const std::string& hostClassPath();
    // Every request, by method name, before it is sent (tests and the trace).
    static void setObserver(std::function<void(const std::string&)> fn);
    // Used when there is no Java VM (desktop): default prints "host: NAME".
    static void setFallback(std::function<void(const std::string&)> fn);
    static void resetFallback();  // back to printing "host: NAME"
};

// The host activity's class, in the slash-separated form of a JNI class lookup;
// default "com/kitchen/chinesecooking/HostActivity". Every request uses it.
extern std::string AppActivityClassName;

// The process's Java VM, given by the platform when the native module loads
// (JNI_OnLoad) or by a test that embeds one. Opaque here to keep jni.h out of
// the game's headers; it is a JavaVM*.
void InterfaceJNI_setJavaVM(void* vm);
