package org.emberfrost.bridge;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/**
 * Forwards every call of a proxy's interface methods to the game, by method name, on the calling
 * thread. The methods every object has are answered here, so a proxy can sit in a collection.
 * The native side drops calls for a target that has gone.
 */
final class NativeHandler implements InvocationHandler {
    private static final Object[] NO_ARGUMENTS = new Object[0];
    private final long target;

    NativeHandler(long target) {
        this.target = target;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "equals": return proxy == args[0];
                case "hashCode": return System.identityHashCode(proxy);
                default: return "native proxy " + target + " of " + proxy.getClass().getInterfaces()[0].getName();
            }
        }
        deliver(target, method.getName(), args == null ? NO_ARGUMENTS : args);
        return nothingOf(method.getReturnType());
    }

    /** What a method that the game answers returns: the game answers nothing. */
    private static Object nothingOf(Class<?> type) {
        if (!type.isPrimitive() || type == void.class) return null;
        if (type == boolean.class) return Boolean.FALSE;
        if (type == char.class) return Character.valueOf('\0');
        if (type == byte.class) return Byte.valueOf((byte) 0);
        if (type == short.class) return Short.valueOf((short) 0);
        if (type == int.class) return Integer.valueOf(0);
        if (type == long.class) return Long.valueOf(0L);
        if (type == float.class) return Float.valueOf(0f);
        return Double.valueOf(0d);
    }

    private static native void deliver(long target, String method, Object[] args);
}
