package ru.raduga.game;

import android.app.Activity;
import android.app.AlertDialog;
import android.content.DialogInterface;
import android.content.Intent;
import android.content.pm.PackageManager;
import android.net.Uri;
import android.widget.Toast;

import java.util.Locale;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity with the few services the game asks of the system. The
 * static methods are called from the game's thread through JNI; each posts its work to the
 * user-interface thread and returns at once.
 */
public class RadugaActivity extends SDLActivity {

    /** Dialog answers for the game: 1 positive, 2 negative, 0 cancelled. */
    private static native void nativeDialogAnswer(int id, int which);

    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }

    private static Activity activity() {
        return (Activity) getContext();
    }

    public static void showToast(final String text, final boolean longDuration) {
        final Activity a = activity();
        if (a == null) return;
        a.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                Toast.makeText(a, text, longDuration ? Toast.LENGTH_LONG : Toast.LENGTH_SHORT).show();
            }
        });
    }

    public static void showDialog(final int id, final String title, final String message, final String positive,
                                  final String negative, final boolean cancelable) {
        final Activity a = activity();
        if (a == null) return;
        a.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                AlertDialog.Builder b = new AlertDialog.Builder(a);
                b.setTitle(title);
                b.setMessage(message);
                b.setPositiveButton(positive, new DialogInterface.OnClickListener() {
                    @Override
                    public void onClick(DialogInterface dialog, int which) {
                        nativeDialogAnswer(id, 1);
                    }
                });
                b.setNegativeButton(negative, new DialogInterface.OnClickListener() {
                    @Override
                    public void onClick(DialogInterface dialog, int which) {
                        nativeDialogAnswer(id, 2);
                    }
                });
                b.setCancelable(cancelable);
                b.setOnCancelListener(new DialogInterface.OnCancelListener() {
                    @Override
                    public void onCancel(DialogInterface dialog) {
                        nativeDialogAnswer(id, 0);
                    }
                });
                b.create().show();
            }
        });
    }

    public static void openUrl(final String url) {
        final Activity a = activity();
        if (a == null) return;
        a.runOnUiThread(new Runnable() {
            @Override
            public void run() {
                try {
                    Intent i = new Intent(Intent.ACTION_VIEW, Uri.parse(url));
                    i.addFlags(Intent.FLAG_ACTIVITY_NEW_TASK);
                    a.startActivity(i);
                } catch (RuntimeException e) {
                    // No app takes the link (no store installed): nothing to open, the game goes on.
                }
            }
        });
    }

    public static String culture() {
        return Locale.getDefault().toLanguageTag();
    }

    public static String storeKind() {
        return BuildConfig.STORE;
    }

    /** Changes with every install or update: the game unpacks its assets again when it does. */
    public static String buildStamp() {
        Activity a = activity();
        if (a == null) return "";
        try {
            return a.getPackageManager().getPackageInfo(a.getPackageName(), 0).lastUpdateTime + "";
        } catch (PackageManager.NameNotFoundException e) {
            return "";
        }
    }
}
