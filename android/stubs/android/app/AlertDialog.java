package android.app;

import android.content.Context;
import android.content.DialogInterface;

public class AlertDialog extends Dialog {
    public static class Builder {
        public Builder(Context context) {
            throw new RuntimeException("stub");
        }

        public Builder setTitle(CharSequence title) {
            throw new RuntimeException("stub");
        }

        public Builder setMessage(CharSequence message) {
            throw new RuntimeException("stub");
        }

        public Builder setPositiveButton(CharSequence text, DialogInterface.OnClickListener listener) {
            throw new RuntimeException("stub");
        }

        public Builder setNegativeButton(CharSequence text, DialogInterface.OnClickListener listener) {
            throw new RuntimeException("stub");
        }

        public Builder setCancelable(boolean cancelable) {
            throw new RuntimeException("stub");
        }

        public Builder setOnCancelListener(DialogInterface.OnCancelListener listener) {
            throw new RuntimeException("stub");
        }

        public AlertDialog create() {
            throw new RuntimeException("stub");
        }
    }
}
