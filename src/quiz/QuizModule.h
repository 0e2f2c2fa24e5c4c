#pragma once
namespace raduga {
/// Registers every script of this module (one visible list in QuizModule.cpp).
void registerQuizScripts();
}  // namespace raduga
