// Once the graphics driver is unloaded, what its globals pointed to looks like a leak. With this it
// stays loaded, and the leak check can stay on for the tests that draw.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
