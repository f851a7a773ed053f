// A stand-in for the Android host activity: every bridge method counts its
// calls, so the native side can be checked through a real VM.
package com.kitchen.chinesecooking.test;

import java.lang.management.ManagementFactory;
import java.util.HashMap;
import java.util.Map;

public final class HostActivity {
    private static final Map<String, Integer> calls = new HashMap<>();

    private static synchronized void count(String name) {
        calls.merge(name, 1, Integer::sum);
    }

    public static synchronized int calls(String name) {
        return calls.getOrDefault(name, 0);
    }

    public static synchronized void reset() {
        calls.clear();
    }

    // Threads the VM has seen, attached native threads included.
    public static int startedThreads() {
        return (int) ManagementFactory.getThreadMXBean().getTotalStartedThreadCount();
    }

    public static void Boom() {
        count("Boom");
        throw new IllegalStateException("host failure");
    }

    public static void TextToSpeech() { count("TextToSpeech"); }
    public static void IntertialCall_Video() { count("IntertialCall_Video"); }
    public static void IntertialCall() { count("IntertialCall"); }
    public static void BannerShow_Header() { count("BannerShow_Header"); }
    public static void BannerHide() { count("BannerHide"); }
    public static void ImagePermission() { count("ImagePermission"); }
    public static void BannerShow_Footer() { count("BannerShow_Footer"); }
    public static void TakeCamera() { count("TakeCamera"); }
    public static void deleteiumage() { count("deleteiumage"); }
    public static void PostOnFaceBook() { count("PostOnFaceBook"); }
    public static void PostOnTwitter() { count("PostOnTwitter"); }
    public static void PostOnEmail() { count("PostOnEmail"); }
    public static void Share() { count("Share"); }
    public static void ImageAddInJava() { count("ImageAddInJava"); }
    public static void MoreGame() { count("MoreGame"); }
    // RateGame is left out on purpose: the missing-method case.
}
