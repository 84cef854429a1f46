#!/usr/bin/python3
"""A short slide show of the demo evening: a full-screen window with four coloured slides.

It stands in for the slide-show programs a club plays during an evening. It ends by itself
after the last slide; Escape or a click ends it early.
"""
import tkinter

SLIDES = [
    ("#1d3557", "Korte diashow", "een show van buiten het programma"),
    ("#457b9d", "Dia 2", "Vorlent wacht tot de show klaar is"),
    ("#2a9d8f", "Dia 3", "en meet hoe lang hij duurde"),
    ("#e76f51", "Einde", "terug naar het menu"),
]
SLIDE_MS = 1500

root = tkinter.Tk()
root.title("Korte diashow")
root.attributes("-fullscreen", True)
canvas = tkinter.Canvas(root, highlightthickness=0)
canvas.pack(fill="both", expand=True)


def show(index):
    if index >= len(SLIDES):
        root.destroy()
        return
    colour, title, line = SLIDES[index]
    width, height = root.winfo_width(), root.winfo_height()
    canvas.delete("all")
    canvas.configure(background=colour)
    canvas.create_text(width // 2, height // 2 - 40, text=title, fill="white",
                       font=("DejaVu Sans", max(24, height // 12), "bold"))
    canvas.create_text(width // 2, height // 2 + height // 10, text=line, fill="white",
                       font=("DejaVu Sans", max(14, height // 30)))
    root.after(SLIDE_MS, show, index + 1)


root.bind("<Escape>", lambda event: root.destroy())
root.bind("<Button-1>", lambda event: root.destroy())
root.after(100, show, 0)
root.mainloop()
