package android.app;

import android.content.Context;
import android.content.Intent;

public class Activity extends Context {
    public final void runOnUiThread(Runnable action) {
        throw new RuntimeException("stub");
    }

    @Override
    public void startActivity(Intent intent) {
        throw new RuntimeException("stub");
    }
}
