package org.libsdl.app;

import android.app.Activity;
import android.content.Context;

public class SDLActivity extends Activity {
    protected String[] getLibraries() {
        throw new RuntimeException("stub");
    }

    public static Context getContext() {
        throw new RuntimeException("stub");
    }
}
