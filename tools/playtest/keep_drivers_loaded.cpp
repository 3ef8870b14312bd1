#ifdef __SANITIZE_ADDRESS__
/// Unloading the graphics driver would take its globals along, and the leak checker would report what they hold.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
