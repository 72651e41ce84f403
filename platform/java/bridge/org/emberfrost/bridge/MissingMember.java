package org.emberfrost.bridge;

/** No method or field fits what the game asked for: the native side logs it once and does nothing. */
public final class MissingMember extends Exception {
    private static final long serialVersionUID = 1L;

    public MissingMember(String what) {
        super(what);
    }
}
