/*
 * Declares Low, which upward.cpp defines by returning High's result.
 */
#pragma once
int Low();
