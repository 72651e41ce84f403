package org.emberfrost.bridge;

import java.lang.reflect.Field;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.lang.reflect.Proxy;

/**
 * What the game's native bridge asks of Java: calls by method name with boxed arguments, static
 * fields, and proxies whose calls go back to native code. The method is picked by name, number
 * of arguments and what each argument is, as a script engine's bridge would pick it, so the game
 * need not know the parameter types a class declares.
 */
public final class JavaCalls {
    private JavaCalls() {}

    /** The class of this name, through the loader that knows the application's classes. */
    public static Class<?> find(String name, ClassLoader loader) throws ClassNotFoundException {
        return Class.forName(name, true, loader);
    }

    /** Calls the public static method of `type` that takes `args`; its result, boxed (null for void). */
    public static Object callStatic(Class<?> type, String name, Object[] args) throws Throwable {
        return invoke(pick(type, name, args, true), null, args);
    }

    /** Calls the public instance method of `target` that takes `args`. */
    public static Object call(Object target, String name, Object[] args) throws Throwable {
        return invoke(pick(target.getClass(), name, args, false), target, args);
    }

    /** The value of a public static field. */
    public static Object staticField(Class<?> type, String name) throws Exception {
        Field field;
        try {
            field = type.getField(name);
        } catch (NoSuchFieldException e) {
            throw new MissingMember(type.getName() + "." + name);
        }
        if (!Modifier.isStatic(field.getModifiers())) throw new MissingMember(type.getName() + "." + name);
        return field.get(null);
    }

    /** A new object implementing `type` whose every call goes to the native target `target`. */
    public static Object proxy(Class<?> type, long target) {
        return Proxy.newProxyInstance(type.getClassLoader(), new Class<?>[] {type}, new NativeHandler(target));
    }

    private static Method pick(Class<?> type, String name, Object[] args, boolean wantStatic) throws MissingMember {
        for (Method m : type.getMethods()) {
            if (!m.getName().equals(name) || Modifier.isStatic(m.getModifiers()) != wantStatic) continue;
            Class<?>[] params = m.getParameterTypes();
            if (params.length != args.length) continue;
            boolean fits = true;
            for (int i = 0; i < params.length && fits; i++) fits = accepts(params[i], args[i]);
            if (fits) return m;
        }
        throw new MissingMember(type.getName() + "." + name + " taking " + args.length + " arguments");
    }

    private static boolean accepts(Class<?> param, Object arg) {
        if (!param.isPrimitive()) return arg == null || param.isInstance(arg);
        if (param == int.class) return arg instanceof Integer;
        if (param == boolean.class) return arg instanceof Boolean;
        return false;
    }

    private static Object invoke(Method method, Object target, Object[] args) throws Throwable {
        try {
            return method.invoke(target, args);
        } catch (InvocationTargetException e) {
            throw e.getCause(); // the called method's own exception, not reflection's wrapper
        }
    }
}
