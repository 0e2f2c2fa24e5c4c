package ru.raduga.game;

// Gradle generates the real one from the store flavour.
public final class BuildConfig {
    public static final String STORE = "Google";
}
