# Everything comes from the distribution; scripts/install-packages names the packages.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PNG REQUIRED)
find_package(X11 REQUIRED)
# OpenGL::GL must be libGL, which alone exports the entry points of ARB programs.
set(OpenGL_GL_PREFERENCE LEGACY)
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(OpenAL REQUIRED)
find_package(Freetype REQUIRED)
# The typefaces that the default fonts are drawn from.
find_path(HVZ_MPLUS_DIR Mplus1-Bold.otf PATHS /usr/share/fonts/opentype/mplus REQUIRED)
find_path(HVZ_DEJAVU_DIR DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu REQUIRED)

if(HVZ_TESTS OR HVZ_BENCHMARKS OR HVZ_FUZZERS)
    find_package(GTest REQUIRED)
    include(GoogleTest)
endif()
if(HVZ_BENCHMARKS)
    find_package(benchmark REQUIRED)
endif()
