// The least that any SDL game costs: a window, a renderer and one filled frame, kept until it is closed.

#include <SDL.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window =
      SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, SDL_WINDOW_OPENGL);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_Event event{};
  do {
    SDL_SetRenderDrawColor(renderer, 122, 28, 48, 255);
    SDL_RenderFillRect(renderer, nullptr);
    SDL_RenderPresent(renderer);
  } while (SDL_WaitEvent(&event) && event.type != SDL_QUIT);
  SDL_Quit();
  return 0;
}
