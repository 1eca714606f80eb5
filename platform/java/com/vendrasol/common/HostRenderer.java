package com.vendrasol.common;

/**
 * Stand-in for the host application's GL renderer: it calls into the native library when its
 * surface is first created and again whenever the GL context had to be created anew (the
 * application came back after the system dropped its context). Loading the class loads the
 * native library, as AndroidApi does.
 */
public final class HostRenderer {
    static {
        StandInHost.loadNativeLibrary();
    }

    private HostRenderer() {}

    /** The surface of width x height pixels is ready, on the renderer's thread. */
    public static native void nativeInit(int width, int height);
}
