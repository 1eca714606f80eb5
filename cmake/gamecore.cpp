// The shared library gamecore is made of the module libraries linked whole; this file only
// gives the target a source of its own.
