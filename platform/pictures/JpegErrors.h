#pragma once

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

// libjpeg reports a fatal error through error_exit, which must not return:
// the error manager jumps back to the call that set the jump, with the
// message kept. Only plain C objects may live in that call, so leaving it by
// longjmp skips no destructor. The decoder and the asset generator's encoder
// share it.
struct JpegErrors
{
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

inline void JumpOnJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// The error manager of a (de)compress object, jumping on a fatal error; the
// caller sets errors->jump with setjmp before the first libjpeg call.
inline jpeg_error_mgr* JumpingJpegErrors(JpegErrors* errors)
{
    jpeg_error_mgr* manager = jpeg_std_error(&errors->base);
    manager->error_exit = JumpOnJpegError;
    return manager;
}
